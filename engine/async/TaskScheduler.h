#pragma once
// Placeholder until the coroutine tasks land: the World drives these two resume points.
namespace engine
{
class Time;

class TaskScheduler
{
public:
    explicit TaskScheduler(const Time& time) : _time(time) {}

    // Resumes tasks waiting on the frame (after the physics steps of a frame).
    void ResumeFrame() {}
    // Resumes tasks waiting on a physics step (after each step's trigger delivery).
    void ResumeStep() {}

private:
    [[maybe_unused]] const Time& _time;
};
} // namespace engine
