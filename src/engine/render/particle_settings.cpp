/*
 * Pairs each particle setting with the name it is stored under. ParticleSystem passes the same
 * Fields here after describing its renderer part, so these names sit beside the renderer's own in
 * one flat set.
 */
#include "engine/render/particle_settings.h"

namespace engine {

void ParticleSettings::Burst::Describe(Fields& fields) {
    fields("time", time);
    fields("count", count);
}

void ParticleSettings::Describe(Fields& fields) {
    fields("duration", duration);
    fields("delay", delay);
    fields("loop", loop);
    fields("prewarm", prewarm);
    fields("playOnAwake", playOnAwake);
    fields("unscaledTime", unscaledTime);
    fields("space", space);
    fields("maxParticles", maxParticles);
    fields("rate", rate);
    fields("rateOverDistance", rateOverDistance);
    // A bare count for the start of a cycle, apart from the list below, whose entries each carry a
    // time of their own.
    fields("burst", burst);
    fields("bursts", bursts);
    fields("shape", shape);
    fields("radius", radius);
    fields("angle", angle);
    fields("box", box);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("velocity", velocity);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("size", size);
    fields("sizeOverLife", sizeOverLife);
    fields("colors", colors);
    fields("colorOverLife", colorOverLife);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("facing", facing);
    fields("aspect", aspect);
    fields("stretch", stretch);
}

}  // namespace engine
