/*
 * Declares a dialog that keeps its plan for life and drives its picture, text, keys and countdown
 * from it.
 */
#pragma once

#include "dialogs/dialog.h"
#include "dialogs/message_plan.h"
#include "platform/ui/controls/canvas.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/window_timer.h"

namespace nb::dialogs {

/// A warning, a message, a small box or a yes/no question, as its plan describes it.
class MessageDialog : public Dialog {
public:
    MessageDialog(Context& context, MessagePlan plan);

private:
    bool isQuestion() const;
    void layOut();
    void setUpCountdown();
    void countDown();
    void paintBadge(QPainter& painter, const QRect& area) const;
    void accept();
    void replaceOpenBriefBox();
    void playSound();
    void letStandInAnswer();

    MessagePlan plan_;
    // Falls by one with each tick, and can be a fraction or drop below zero. It stays 0 when the
    // plan has no seconds.
    double secondsLeft_ = 0;

    Picture picture_{*this, "Image1"};
    Label message_{*this, "Label1"};
    Picture closingMark_{*this, "Image2"};
    Canvas badge_{*this, "Badge"};
    Key accept_{*this, "Command1"};
    WindowTimer timer_{*this, "Timer1", 1000};
};

} // namespace nb::dialogs
