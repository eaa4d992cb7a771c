#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Turns its object with the main camera, so that a flat shape on it always shows its face.
class Billboard : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void LateUpdate() override;

private:
    bool _isUpright = false;  ///< Turns about the world's y only, as a tree should.
};

}  // namespace engine
