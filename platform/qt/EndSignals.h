#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace tukan {

// TERM and HUP (a logout, a shutdown) end the program cleanly: the signal
// only wakes the event loop, where `onEnd` runs and the application then
// quits, so that everything the program holds (its folder lock above all) is
// let go as at a normal end. One at a time; the signals' former handling
// comes back when it is destroyed.
class EndSignals : public QObject {
public:
    explicit EndSignals(std::function<void()> onEnd, QObject* parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

private:
    void Woken();

    std::function<void()> onEnd_;
    QSocketNotifier* notifier_ = nullptr;
    bool ending_ = false;
};

} // namespace tukan
