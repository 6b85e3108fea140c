/*
 * Keeps parameters in a flat list searched by id, where one entry holds both a float value and a
 * trigger stamp. Setters create the entry on first use, while reads never add one and give 0 when
 * nothing is found. The late update hands the frame time, scaled by the playback speed, to the
 * behaviours, which read the parameters back.
 */
#include "engine/animation/Animator.h"

#include "engine/core/World.h"

namespace engine
{
int Animator::StringToHash(std::string_view name)
{
    std::uint32_t hash = 2166136261u; // FNV-1a: stable across runs and platforms
    for (char c : name)
    {
        // Without the unsigned cast, bytes above 127 would sign-extend where char is signed and
        // change the hash between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

Animator::Parameter* Animator::Find(int id)
{
    for (Parameter& p : _parameters)
        if (p.id == id)
            return &p;
    return nullptr;
}

const Animator::Parameter* Animator::Find(int id) const
{
    return const_cast<Animator*>(this)->Find(id);
}

Animator::Parameter& Animator::FindOrAdd(int id)
{
    if (Parameter* p = Find(id))
        return *p;
    _parameters.push_back({id});
    return _parameters.back();
}

void Animator::SetFloat(int id, float value)
{
    FindOrAdd(id).value = value;
}

float Animator::GetFloat(int id) const
{
    const Parameter* p = Find(id);
    return p ? p->value : 0.0f;
}

void Animator::SetTrigger(int id)
{
    // Stamps count up from 1, leaving 0 to mean not set; setting a trigger again makes it the
    // latest.
    FindOrAdd(id).triggerOrder = _nextTriggerOrder++;
}

void Animator::ResetTrigger(int id)
{
    if (Parameter* p = Find(id))
        p->triggerOrder = 0;
}

std::uint64_t Animator::TriggerOrder(int id) const
{
    const Parameter* p = Find(id);
    return p ? p->triggerOrder : 0;
}

bool Animator::ConsumeTrigger(int id)
{
    Parameter* p = Find(id);
    if (!p || p->triggerOrder == 0)
        return false;
    p->triggerOrder = 0;
    return true;
}

void Animator::Evaluate(float deltaTime)
{
    for (auto& behaviour : _behaviours)
        behaviour->Evaluate(*this, deltaTime * _speed);
}

void Animator::LateUpdate()
{
    Evaluate(GetWorld().GetTime().DeltaTime());
}
} // namespace engine
