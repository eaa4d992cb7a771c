/*
 * Checks that particle systems share room without mixing their particles, and that a steady stream
 * stays within its limit. Each system is spawned from its fields, run for some steps and then
 * judged by its count of living particles.
 */
#include "engine/render/particle_system.h"

#include "support/world_test.h"

namespace engine {
namespace {

class ParticleSystemTest : public support::WorldTest {
protected:
    ParticleSystem& Particles(const std::string& fields) {
        return *Spawn("ParticleSystem: {" + fields + "}").GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, RoomGivenBackByOneThatStoppedComesEmptyToTheNext) {
    ParticleSystem& first = Particles("burst: 7, lifetime: 0.5");
    Run(1);
    EXPECT_FALSE(first.IsPlaying());

    ParticleSystem& second = Particles("burst: 3, lifetime: 9, playOnAwake: false");
    // Played before the first one is played again, so it is the first to ask for room after the
    // other has stopped.
    second.Play();
    first.Play();
    Step();
    EXPECT_EQ(second.ParticleCount(), 3);
    EXPECT_EQ(first.ParticleCount(), 7);

    first.Owner().SetActive(false);
    first.Owner().SetActive(true);
    Step();
    // One fresh burst: neither 0 nor the 14 of two bursts together.
    EXPECT_EQ(first.ParticleCount(), 7);
    EXPECT_EQ(second.ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, TheDeadMakeWayForTheBornUnderTheLimit) {
    const ParticleSystem& system = Particles("rate: 100, loop: true, lifetime: 0.1, maxParticles: 20");
    Run(5);
    EXPECT_TRUE(system.IsEmitting());
    // A rate of 100 and a life of 0.1 seconds keep about 10 alive. Some 500 are born in the run,
    // far more than the limit of 20, so places must be used again.
    EXPECT_NEAR(system.ParticleCount(), 10, 1);
}

}  // namespace
}  // namespace engine
