#pragma once

#include <QTimer>

// Switches a timer off for the lifetime of the hold and puts it back as it was.
// The preview timer doubles as the switch that keeps the editor's change handler
// out of programmatic edits, so New, Open, Save and Paste run under a hold.
// Starting the timer again restarts its interval.
class TimerHold {
public:
    explicit TimerHold(QTimer &timer) : m_timer(timer), m_wasActive(timer.isActive()) {
        m_timer.stop();
    }
    ~TimerHold() {
        if (m_wasActive)
            m_timer.start();
    }
    TimerHold(const TimerHold &) = delete;
    TimerHold &operator=(const TimerHold &) = delete;

private:
    QTimer &m_timer;
    bool m_wasActive;
};
