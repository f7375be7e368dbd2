// SPDX-License-Identifier: MIT
#include "windows/u_LockLook.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// Paints the button's frame as the style does, then the padlock and the word in place of its text.
class TLockLook : public QObject {
public:
    // Parented to the button, so the filter is deleted with it.
    explicit TLockLook(QPushButton* Button)
        : QObject(Button)
    {
    }

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // Only painting is taken over; every other event reaches the button as usual.
        if (Event->type() != QEvent::Paint)
            return false;
        auto* Button = static_cast<QPushButton*>(Watched);
        QStylePainter Painter(Button);
        QStyleOptionButton Option;
        Option.initFrom(Button);
        // With no features set, the bevel is drawn as a plain button.
        Option.features = QStyleOptionButton::None;
        // A checked button stays sunken, so a lock that is on looks pressed in.
        if (Button->isDown() || Button->isChecked())
            Option.state |= QStyle::State_Sunken;
        else
            Option.state |= QStyle::State_Raised;
        if (Button->isChecked())
            Option.state |= QStyle::State_On;
        // Only the bevel is drawn by the style, not its label, so the button's text appears once,
        // where this code puts it.
        Painter.drawControl(QStyle::CE_PushButtonBevel, Option);

        const QRect Box = Button->style()->subElementRect(QStyle::SE_PushButtonContents, &Option, Button);
        const QFontMetrics Metrics(Button->font());
        // The word takes one line at the bottom of the contents box, and the padlock gets the
        // whole height above it.
        const QRect Word(Box.left(), Box.bottom() - Metrics.height(), Box.width(), Metrics.height());
        const QColor Ink = Button->palette().color(Button->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
        Painter.setPen(Ink);
        Painter.drawText(Word, Qt::AlignCenter, Button->text());
        DrawPadlock(Painter, QRectF(Box.left(), Box.top(), Box.width(), Word.top() - Box.top()), Ink, Button->isChecked());
        // Returning true skips QPushButton's own paint, which would otherwise draw over this one.
        return true;
    }

private:
    // A body and a shackle, the shackle's right leg lifted out of the body while open.
    static void DrawPadlock(QPainter& Painter, const QRectF& Room, const QColor& Ink, bool Closed)
    {
        // Fits the lock in the room and keeps a 3:4 ratio. For a 40×30 room, Height is min(27, 40)
        // = 27 and Width is 20.25.
        const double Height = std::min(Room.height() * 0.9, Room.width());
        const double Width = Height * 0.75;
        const QRectF Lock(Room.center().x() - Width / 2, Room.center().y() - Height / 2, Width, Height);
        const QRectF Body(Lock.left(), Lock.top() + Height * 0.45, Width, Height * 0.55);
        // Never thinner than one pixel. For Height 27 the stroke is 3.375.
        const double Stroke = std::max(1.0, Height / 8);
        Painter.setRenderHint(QPainter::Antialiasing);
        const double Inset = Width * 0.2 + Stroke / 2;
        // Closed, the shackle sits lower with both legs in the body; open, it stands higher and
        // its right leg is out.
        const double Top = Lock.top() + Stroke / 2 + (Closed ? Height * 0.15 : 0);
        const double RightEnd = Closed ? Body.top() : Body.top() - Height * 0.2;
        QPainterPath Shackle;
        const double Left = Body.left() + Inset;
        const double Right = Body.right() - Inset;
        Shackle.moveTo(Left, Body.top());
        Shackle.lineTo(Left, Top + (Right - Left) / 2);
        Shackle.arcTo(QRectF(Left, Top, Right - Left, Right - Left), 180, -180);
        // With the max, the right leg never ends above where the arc ends, so the path never turns
        // back up.
        Shackle.lineTo(Right, std::max(RightEnd, Top + (Right - Left) / 2));
        Painter.setPen(QPen(Ink, Stroke, Qt::SolidLine, Qt::FlatCap));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawPath(Shackle);
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(Ink);
        // Filled after the shackle, so the body covers the ends of the legs.
        Painter.drawRoundedRect(Body, Stroke / 2, Stroke / 2);
    }
};

} // namespace

void ShowLockLook(QPushButton* Button)
{
    // This is the word the filter draws below the padlock.
    Button->setText(QStringLiteral("Lock"));
    Button->installEventFilter(new TLockLook(Button));
}
