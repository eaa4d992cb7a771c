#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"

struct OggVorbis_File;

namespace engine {

/// Raises DataError unless the bytes are whole Ogg pages, in order and with the right checksums, up to the
/// end of a stream. A decoder would skip damage silently, and a song would come out shorter than its level.
void CheckOggPages(std::string_view bytes);

/// Decodes an Ogg Vorbis file in memory.
class OggReader : public ClipReader {
public:
    /// The bytes must outlive it. Raises DataError unless they are one stream of one or two channels.
    explicit OggReader(std::string_view bytes);
    OggReader(const OggReader&) = delete;
    ~OggReader() override;

    int64_t SampleCount() const;
    int Frequency() const;

    void Seek(int64_t sample) override;
    StereoSample Next() override;

private:
    struct Source;

    void DecodeMore();

    std::unique_ptr<Source> _source;
    std::unique_ptr<OggVorbis_File> _file;
    const float* _left = nullptr;  ///< Into the decoder's own buffers.
    const float* _right = nullptr;
    long _available = 0;
    bool _hasEnded = false;
};

}  // namespace engine
