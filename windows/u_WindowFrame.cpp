// SPDX-License-Identifier: MIT
#include "windows/u_WindowFrame.h"

#include "board/u_FitLabel.h"
#include "board/u_FocusFrame.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QtMath>

#include <algorithm>

QString FileVersionText()
{
    // The text is fixed at compile time by a build definition.
    return QStringLiteral(QUORVANE_VERSION);
}

void SetUpWindowFrame(QWidget* Window, int ClientWidth, int ClientHeight, WindowSizing Sizing)
{
    Window->setWindowTitle(QStringLiteral("Quorvane - Ver. ") + FileVersionText());
    // Only a window the user sizes gets the maximise button; Qt::Widget is zero, so a fixed window
    // adds no flag.
    const bool ByUser = Sizing == WindowSizing::ByUser;
    Window->setWindowFlags(Window->windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | (ByUser ? Qt::WindowMaximizeButtonHint : Qt::Widget));
    const QScreen* Screen = QGuiApplication::primaryScreen();
    if (ByUser) {
        Window->resize(ClientWidth, ClientHeight);
        // On a screen smaller than the window, as small as the screen, in proportion.
        const QSize Area = Screen ? Screen->availableGeometry().size() : Window->size();
        // Fit never exceeds 1: a 900×600 window on a 1200×450 area gives min(1, 1.33, 0.75) =
        // 0.75, so the minimum size is 675×450.
        const double Fit = std::min({1.0, double(Area.width()) / ClientWidth, double(Area.height()) / ClientHeight});
        Window->setMinimumSize(qFloor(ClientWidth * Fit), qFloor(ClientHeight * Fit));
    } else {
        Window->setFixedSize(ClientWidth, ClientHeight);
    }
    if (Screen) {
        // The window is centred on the primary screen's available area by its client size.
        QRect Frame(QPoint(), Window->size());
        Frame.moveCenter(Screen->availableGeometry().center());
        Window->move(Frame.topLeft());
    }
}

QPushButton* MakeButton(QWidget* Parent, const char* Name, const QString& Text, QRect Geometry)
{
    auto* Button = new QPushButton(Text, Parent);
    Button->setObjectName(QLatin1String(Name));
    Button->setGeometry(Geometry);
    // With autoDefault, Enter presses the button while it has the focus.
    Button->setAutoDefault(true);
    // Reached by Tab; a click does not leave it with the focus (windows/u_ClickFocus.h).
    Button->setFocusPolicy(Qt::TabFocus);
    ShowFocusFrame(Button);
    FitButtonText(Button, {Text});
    return Button;
}

void FitButtonText(QPushButton* Button, const QStringList& Texts)
{
    // Fusion draws a button's text inside its frame and margin.
    const QStyle* Style = Button->style();
    // Horizontally the text loses the margin and two frame widths on each side, vertically one
    // frame width each: margin 6 and frame 2 on a 100×30 button leave a 80×26 box.
    const int Inset = Style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, Button) +
                      2 * Style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Button);
    const QSize Box = Button->size() - QSize(2 * Inset, 2 * Style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Button));
    const QFont Fitting = FittingFont(Button->font(), Texts, Box);
    // Left alone while it fits, the button keeps following the desktop's font.
    if (Fitting != Button->font())
        Button->setFont(Fitting);
}

void SetTabChain(std::initializer_list<QWidget*> Widgets)
{
    // Each widget is chained after the one before it; fewer than two widgets change nothing.
    for (std::size_t i = 1; i < Widgets.size(); ++i)
        QWidget::setTabOrder(Widgets.begin()[i - 1], Widgets.begin()[i]);
}

QAction* AddWindowAction(QWidget* Window, const char* Name, const QString& Text, const QList<QKeySequence>& Keys)
{
    auto* Action = new QAction(Text, Window);
    Action->setObjectName(QLatin1String(Name));
    Action->setShortcuts(Keys);
    // The shortcuts are live only because the action is added to Window.
    Window->addAction(Action);
    return Action;
}
