#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <deque>
#include <iterator>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/gl/flat_painter.h"
#include "engine/render/gl/mesh_painter.h"
#include "engine/render/plain_materials.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/render/sky.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

std::atomic<bool> isStateStale;
std::atomic<bool> isWarmingUp;
std::atomic<bool> isSceneExpected;

/// A model is small and looked at closely, so it is drawn at twice its size: cheaper in software than
/// multisampling is.
constexpr float MODEL_SUPERSAMPLING = 2;
/// A model's picture is never larger than this, however far its rectangle is blown up.
constexpr float LONGEST_MODEL_SIDE = 2048;

constexpr Pixel SEEN_THROUGH_RED{255, 0, 0, 128};

void Fit(std::optional<gl::RenderTarget>& target, Vec2Int size, bool isMultisampled) {
    if (!target || !target->Matches(size, isMultisampled)) target.emplace(size, isMultisampled);
}

/// A software rasteriser compiles a shader for each way in which a texture's sides are powers of two, and
/// makes mipmaps with one kind of drawing for small levels and another for large ones. A white picture,
/// which keeps opacities alone, needs shaders of its own.
std::vector<std::shared_ptr<Texture>> TexturesOfEveryKind() {
    constexpr Pixel SEEN_THROUGH_WHITE{255, 255, 255, 128};
    std::vector<std::shared_ptr<Texture>> textures;
    for (const Vec2Int& size : {Vec2Int(2, 3), Vec2Int(3, 2), Vec2Int(2, 2), Vec2Int(3, 3)}) {
        textures.push_back(std::make_shared<Texture>(Bitmap(size, SEEN_THROUGH_RED)));
        if (size.x == size.y)
            textures.push_back(std::make_shared<Texture>(Bitmap(size, SEEN_THROUGH_RED), false));
    }
    for (const Pixel pixel : {SEEN_THROUGH_RED, SEEN_THROUGH_WHITE})
        textures.push_back(std::make_shared<Texture>(Bitmap(Vec2Int(128), pixel)));
    textures.push_back(Texture::Coverage({2, 2}));
    return textures;
}

/// What screens show as they open, which is too late to prepare for it: a model, and a shell of light.
std::vector<Material> MaterialsOfModels() {
    Material shiny;
    shiny.specular = 1;
    Material shell = shiny;
    shell.blend = BlendMode::Additive;
    return {shell, shiny};
}

/// What a scene's 3D picture may show at any moment besides: light, and a picture on a mesh, whose sides need
/// not be powers of two. A white picture and one in colour each need shaders of their own, though a loaded
/// material's kind does not tell them apart.
std::vector<Material> MaterialsOfScenes() {
    Material light;
    light.blend = BlendMode::Additive;
    light.lit = false;
    Material picture;
    picture.blend = BlendMode::Alpha;
    picture.lit = false;
    picture.texture = std::make_shared<Texture>(Bitmap({3, 3}));
    Material inColour = picture;
    inColour.texture = std::make_shared<Texture>(Bitmap({3, 3}, SEEN_THROUGH_RED));
    return {plain_materials::Glow(), light, picture, inColour, plain_materials::Surface()};
}

}  // namespace

/// The passes of a frame: the models inside overlays, each into a picture of its own; the cameras' 3D into
/// one picture; then, in the window, that picture and the overlays.
class Graphics::Frame {
public:
    void Draw(Vec2Int framebufferSize) {
        if (isStateStale.exchange(false)) device.ForgetState();
        device.stats = {};
        FindCameras();
        CollectOverlays();
        _resources.Sweep();

        DrawModels();
        // A screen that fills the viewport hides the world, which is left undrawn.
        const bool isHidden = _overlayList.CoversTheViewport();
        const bool hasPicture = !isHidden && DrawCameras();
        // Without a word from `ExpectScene`, the first 3D picture has the rest of what scenes show prepared.
        if (hasPicture) PrepareForScenes();

        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
        if (viewport.size != framebufferSize) device.Clear(BLACK);
        if (hasPicture) {
            _flatPainter.Present(*_picture, _backdrop, antiAliasing == AntiAliasing::EdgeFilter);
        } else if (!isHidden) {
            ClearViewport(_cameras.empty() ? BLACK : _cameras[0]->ClearColor().WithAlpha(1));
        }
        _flatPainter.Draw(_overlayList, _modelPictures, viewport.origin);
        // Swapping an offscreen window does nothing, and would leave the work to pile up.
        glFlush();
    }

    void WarmUp() {
        if (isSceneExpected.exchange(false)) PrepareForScenes();
        std::vector<Ref<const Material>> loaded = Material::TakeNewlyLoaded();
        // One at a time, which keeps the loading screen moving, and none in a frame that loaded materials,
        // which has had its share. So a level that loads its scene behind the loading screen has its
        // materials ready when it shows them.
        if (loaded.empty()) RehearseNext();
        std::ranges::move(loaded, std::back_inserter(_loadedToRehearse));
        isWarmingUp = HasMoreToRehearse();
    }

    size_t TextureBytes() const { return _resources.TextureBytes(); }

    gl::Device device;
    AntiAliasing antiAliasing = device.IsSoftware() ? AntiAliasing::EdgeFilter : AntiAliasing::Multisample;
    Viewport viewport;

private:
    void FindCameras() {
        _cameras.clear();
        const Camera* base = Camera::Main();
        if (!base) return;
        _cameras.push_back(base);
        for (const Camera* camera : base->Stack()) {
            if (camera && camera->IsActiveAndEnabled() && camera->RenderType() == CameraRenderType::Overlay)
                _cameras.push_back(camera);
        }
    }

    void CollectOverlays() {
        _overlayList.Reset(viewport.size);
        for (const Camera* camera : _cameras) CollectOverlaysOf(camera);
        CollectOverlaysOf(nullptr);
        _overlayList.Group();
    }

    void CollectOverlaysOf(const Camera* camera) {
        _overlays.clear();
        for (const Ref<Overlay>& overlay : RenderScene::Get().overlays) {
            if (overlay->OverlayCamera() != camera) continue;
            const auto orderOf = [](const Ref<Overlay>& other) { return other->OverlayOrder(); };
            _overlays.insert(std::ranges::upper_bound(_overlays, orderOf(overlay), {}, orderOf), overlay);
        }
        for (const Ref<Overlay>& overlay : _overlays)
            LogExceptions([&] { overlay->DrawOverlay(_overlayList); });
    }

    void DrawModels() {
        const auto models = _overlayList.Models();
        _modelPictures.resize(models.size());
        for (size_t i = 0; i < models.size(); ++i) {
            const OverlayModel& model = models[i];
            _drawList.Begin(View(model));
            for (const Renderer* renderer : model.root->GetComponentsInChildren<Renderer>()) {
                if (renderer->IsActiveAndEnabled() && renderer->Tint().a > 0) renderer->Submit(_drawList);
            }
            _drawList.End();

            const Vec2 size = glm::round(model.rect.Size()) * MODEL_SUPERSAMPLING;
            Fit(_modelPictures[i], glm::min(size, LONGEST_MODEL_SIDE), false);
            _modelPictures[i]->Begin();
            device.Clear(CLEAR);
            Atmosphere studio;
            studio.sunDirection = model.root->Rotation() * studio.sunDirection;
            DrawListed(studio);
        }
    }

    /// False when there is nothing in 3D, which spares a menu the whole pass. What the picture leaves clear
    /// is the backdrop's: the sky, when the base camera shows one.
    bool DrawCameras() {
        const Atmosphere& atmosphere = Environment::Current();
        bool hasBegun = false;
        for (const Camera* camera : _cameras) {
            const bool isBase = camera == _cameras[0];
            const bool hasSky = isBase && camera->CullingMask() != 0 && !atmosphere.sky.Keys().empty();
            _drawList.Begin(View(*camera, viewport.size));
            if (camera->CullingMask() != 0) _drawList.AddScene(camera->CullingMask());
            if (isBase) DebugDraw::Submit(_drawList);
            _drawList.End();
            if (_drawList.IsEmpty() && !hasSky) continue;

            std::optional<Color> background;
            if (!std::exchange(hasBegun, true)) {
                Fit(_picture, viewport.size, antiAliasing == AntiAliasing::Multisample);
                _picture->Begin();
                const Color clearColor = _cameras[0]->ClearColor().WithAlpha(1);
                background = hasSky ? CLEAR : clearColor;
                _backdrop.Reset(viewport.size);
                if (hasSky) {
                    PaintSky(_backdrop, atmosphere.sky, _drawList.GetView());
                } else {
                    _backdrop.AddRect({}, Rect::FromCorners({}, viewport.size), clearColor);
                }
            }
            device.Clear(background);
            DrawListed(atmosphere, true);
        }
        if (hasBegun) _picture->End(device);
        return hasBegun;
    }

    /// In the window, whose pixel format is part of the state.
    void Rehearse(const Texture& texture) {
        constexpr float UNSEEN = 1e-3f;
        _overlayList.Reset(viewport.size);
        _overlayList.AddRect({&texture}, {0, 0, 1, 1}, WHITE.WithAlpha(UNSEEN));
        _resources.SweepGone();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        _flatPainter.Draw(_overlayList, {}, {});
    }

    void Rehearse(const Material& material) {
        Fit(_rehearsalPicture, {1, 1}, antiAliasing == AntiAliasing::Multisample);
        _rehearsalPicture->Begin();
        _resources.SweepGone();
        GetMeshPainter().Rehearse(material);
    }

    /// Screens that show no scene need not wait for what the first one takes, so this waits until a scene is
    /// expected or drawn.
    void PrepareForScenes() {
        if (std::exchange(_isPreparedForScenes, true)) return;
        std::ranges::move(MaterialsOfScenes(), std::back_inserter(_materialsToRehearse));
        _isPictureToRehearse = true;
    }

    void RehearseNext() {
        if (!_texturesToRehearse.empty()) {
            Rehearse(*_texturesToRehearse.back());
            _texturesToRehearse.pop_back();
        } else if (!_materialsToRehearse.empty()) {
            Rehearse(_materialsToRehearse.back());
            _materialsToRehearse.pop_back();
        } else if (std::exchange(_isPictureToRehearse, false)) {
            RehearsePicture();
        } else {
            RehearseNextLoaded();
        }
    }

    bool HasMoreToRehearse() const {
        const auto isNewKind = [&](const Ref<const Material>& material) {
            return material && !_kindsRehearsed.contains(gl::MeshPainter::KindOf(*material));
        };
        return !_texturesToRehearse.empty() || !_materialsToRehearse.empty() || _isPictureToRehearse ||
               std::ranges::any_of(_loadedToRehearse, isNewKind);
    }

    /// A scene brings many materials of few kinds, and is shown as soon as it has loaded. So each kind is
    /// rehearsed once while materials keep coming, the first of it standing for the rest.
    void RehearseNextLoaded() {
        while (!_loadedToRehearse.empty()) {
            const Material* material = _loadedToRehearse.front();
            _loadedToRehearse.pop_front();
            if (material && _kindsRehearsed.insert(gl::MeshPainter::KindOf(*material)).second) {
                Rehearse(*material);
                return;
            }
        }
        // A later load rehearses them again: a driver may have let go of shaders that it has not used for a
        // while.
        _kindsRehearsed.clear();
    }

    /// The pass that the first 3D picture brings: its way into the window, over the sky. A software
    /// rasteriser prepares for a picture whose sides are powers of two apart from one whose sides are not.
    void RehearsePicture() {
        const auto kind = [](int side) { return std::has_single_bit(unsigned(side)) ? 2 : 3; };
        const Vec2Int size(kind(viewport.size.x), kind(viewport.size.y));
        Fit(_rehearsalPicture, size, antiAliasing == AntiAliasing::Multisample);
        _backdrop.Reset(size);
        _backdrop.AddRect({}, Rect::FromCorners({}, size), WHITE);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(viewport.origin.x, viewport.origin.y, 1, 1);
        _flatPainter.Present(*_rehearsalPicture, _backdrop, antiAliasing == AntiAliasing::EdgeFilter);
    }

    /// Not made before it is needed, so that the first frame does not wait for its shaders.
    gl::MeshPainter& GetMeshPainter() {
        return _meshPainter ? *_meshPainter : _meshPainter.emplace(device, _resources);
    }

    void DrawListed(const Atmosphere& atmosphere, bool startOpaqueAtOnce = false) {
        GetMeshPainter().Begin(_drawList, atmosphere);
        _meshPainter->Draw(_drawList.OpaqueBatches());
        // A software driver rasterises what it has been handed on threads of its own, so it can work through
        // the opaque part while this thread sets up the blended one.
        if (startOpaqueAtOnce && device.IsSoftware()) glFlush();
        _meshPainter->Draw(_drawList.BlendedBatches());
    }

    void ClearViewport(Color color) {
        device.Apply({.scissor = {{viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y}}});
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    gl::Resources _resources{device};
    std::optional<gl::MeshPainter> _meshPainter;
    gl::FlatPainter _flatPainter{device, _resources};
    std::optional<gl::RenderTarget> _picture;
    std::optional<gl::RenderTarget> _rehearsalPicture;
    std::vector<std::optional<gl::RenderTarget>> _modelPictures;

    std::vector<const Camera*> _cameras;  ///< The base camera, then its stack.
    std::vector<Ref<Overlay>> _overlays;
    DrawList _drawList;
    OverlayList _overlayList;
    OverlayList _backdrop;
    std::vector<std::shared_ptr<Texture>> _texturesToRehearse = TexturesOfEveryKind();
    std::vector<Material> _materialsToRehearse = MaterialsOfModels();
    bool _isPreparedForScenes = false;
    bool _isPictureToRehearse = false;
    std::deque<Ref<const Material>> _loadedToRehearse;
    std::unordered_set<uint32_t> _kindsRehearsed;
};

Graphics::Graphics() : _frame(std::make_unique<Frame>()) {
    isSceneExpected = false;
}

Graphics::~Graphics() {
    isWarmingUp = false;
}

void Graphics::DrawFrame(Vec2Int framebufferSize, Viewport viewport) {
    _frame->viewport = viewport;
    if (viewport.size.x > 0 && viewport.size.y > 0) _frame->Draw(framebufferSize);
}

void Graphics::WarmUp() {
    _frame->WarmUp();
}

Bitmap Graphics::ReadFrame() const {
    const auto [origin, size] = _frame->viewport;
    Bitmap bitmap(glm::max(size, 0));
    if (bitmap.pixels.empty()) return bitmap;
    glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

FrameStats Graphics::Stats() const {
    FrameStats stats = _frame->device.stats;
    stats.textureBytes = _frame->TextureBytes();
    return stats;
}

AntiAliasing Graphics::GetAntiAliasing() const {
    return _frame->antiAliasing;
}

void Graphics::SetAntiAliasing(AntiAliasing antiAliasing) {
    _frame->antiAliasing = antiAliasing;
}

void Graphics::DropCachedState() {
    isStateStale = true;
}

bool Graphics::IsWarmingUp() {
    return isWarmingUp;
}

void Graphics::ExpectScene() {
    isSceneExpected = true;
}

}  // namespace engine
