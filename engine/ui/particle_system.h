#pragma once
// A simple sparkle emitter: while playing it emits particles from its object that drift,
// shrink and fade. Simulated in the frame loop with its own generator (so it never
// disturbs the shared random source).
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

struct Sprite;

class ParticleSystem : public Component {
public:
    struct Particle {
        Vec3 position;   // world, or local to the emitter when not simulating in world space
        Vec2 velocity;
        float age = 0, lifetime = 1, size = 1, rotation = 0;
    };

    void ReadFields(FieldReader& reader) override;
    void Awake() override;
    void Update() override;

    void Play();
    void Stop();   // stops emitting; live particles fade out
    void Clear();
    bool isPlaying() const { return m_playing; }

    const std::vector<Particle>& Particles() const { return m_particles; }
    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    Color color() const { return m_color; }
    bool simulateInWorld() const { return m_worldSpace; }

private:
    void Emit();
    std::vector<Particle> m_particles;
    std::shared_ptr<Sprite> m_sprite;
    std::string m_spritePath = "UI/sparkle";
    Color m_color = Color::White();
    float m_rate = 40;          // particles per second
    float m_lifetime = 0.6f;
    float m_speed = 120;
    float m_size = 48;
    int m_maxParticles = 200;
    bool m_worldSpace = true;
    bool m_playOnAwake = false;
    bool m_playing = false;
    float m_emitDebt = 0;
    std::mt19937 m_rng{12345};
};

} // namespace eng
