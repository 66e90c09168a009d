/*
 * Simulates a sparkle emitter. Each update first ages, moves and removes live particles, then
 * emits new ones if playing, so a fresh particle is not moved until the next update and those
 * alive at Stop run out their lifetime.
 */
#include "engine/ui/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/resources/resources.h"

namespace eng {

void ParticleSystem::Awake() {
    if (!m_spritePath.empty()) m_sprite = runtime().resources().LoadSprite(m_spritePath);
    if (m_playOnAwake) Play();
}

void ParticleSystem::Play() {
    m_playing = true;
    m_emitDebt = 0;
}

void ParticleSystem::Stop() { m_playing = false; }

void ParticleSystem::Clear() { m_particles.clear(); }

void ParticleSystem::Emit() {
    // At the cap the particle is dropped, yet Update still pays off its debt, so no burst follows
    // once room appears.
    if (static_cast<int>(m_particles.size()) >= m_maxParticles) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    Particle p;
    const float angle = unit(m_rng) * 6.2831853f;
    // Between 40 and 100 percent of the set speed: 48 to 120 at the default.
    const float speed = m_speed * (0.4f + 0.6f * unit(m_rng));
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.lifetime = m_lifetime * (0.6f + 0.4f * unit(m_rng));
    p.size = m_size * (0.5f + 0.5f * unit(m_rng));
    p.rotation = unit(m_rng) * 360.0f;
    // Local particles start at the emitter's origin; world ones start at its current position.
    p.position = m_worldSpace ? transform().position() : Vec3{};
    m_particles.push_back(p);
}

void ParticleSystem::Update() {
    const float dt = runtime().clock().DeltaTime();
    for (auto& p : m_particles) {
        p.age += dt;
        p.position = p.position + Vec3{p.velocity.x * dt, p.velocity.y * dt, 0};
        p.velocity = p.velocity * 0.96f;
    }
    m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(),
                                     [](const Particle& p) { return p.age >= p.lifetime; }),
                      m_particles.end());
    if (!m_playing) return;
    // Carries fractions between frames: at 40 per second and 0.016 s, the debt goes 0.64, then
    // 1.28, which emits one and keeps 0.28.
    m_emitDebt += m_rate * dt;
    while (m_emitDebt >= 1.0f) {
        Emit();
        m_emitDebt -= 1.0f;
    }
}

} // namespace eng
