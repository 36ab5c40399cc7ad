#pragma once

#include <cstdint>

#include "ui/Platform.h"
#include "ui/ProgressBar.h"

namespace ui {

// Moves a progress bar through long work by time rather than by amount:
// the bar takes the value reached and the screen repaints at most once an
// interval, so that a fast read spends no time painting and a slow one
// still shows it moving.
class ProgressPacer {
public:
    static constexpr std::int64_t kIntervalMs = 50;

    ProgressPacer(ProgressBar& bar, Platform& platform, std::int64_t intervalMs = kIntervalMs)
        : bar_(bar), platform_(platform), intervalMs_(intervalMs), shownAt_(platform.MonotonicMs())
    {}

    // The work has reached value: once an interval has passed since the
    // bar last moved (or since the pacer started), the bar shows it and the
    // screen repaints. Reads the clock once.
    void Reached(int value)
    {
        const std::int64_t now = platform_.MonotonicMs();
        if (now - shownAt_ < intervalMs_) return;
        shownAt_ = now;
        bar_.SetValue(value);
        platform_.DoEvents();
    }

private:
    ProgressBar& bar_;
    Platform& platform_;
    std::int64_t intervalMs_;
    std::int64_t shownAt_;
};

} // namespace ui
