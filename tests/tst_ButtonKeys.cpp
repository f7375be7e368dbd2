// SPDX-License-Identifier: MIT
// The main window by keyboard: each button's shortcut clicks it from wherever the focus is and
// stands in its tooltip, no key serves two commands, Esc closes a tooltip before it does anything
// else, and a card's focus tooltip stands beside the card.

#include "Fixture.h"

#include <QAction>
#include <QApplication>
#include <QProxyStyle>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

class TestButtonKeys : public WindowsTest {
    Q_OBJECT
private slots:
    void keysClickTheirButtons_data();
    void keysClickTheirButtons();
    void ctrlEOpensTheCreditEditor();
    void greyedButtonsKeyDoesNothing();
    void noKeyServesTwoCommands();
    void escClosesATooltipFirst();
    void focusTooltipStandsBesideTheCard();

private:
    // Maps a row's focus name to a widget: "card" gives the card CardOf returns for 1 and 7, and
    // any other name is looked up as a child of Main by object name. The static_cast gives both
    // branches of the conditional the common type QWidget*.
    QWidget* Stop(const QString& Name)
    {
        return Name == "card" ? static_cast<QWidget*>(CardOf(Main, 1, 7)) : Child<QWidget>(Main, Name);
    }
};

// Each row names where the focus starts, the key and its modifiers, the button the key must click,
// and the key text that its tooltip must end with in parentheses. Ctrl+Return and keypad
// Ctrl+Enter both expect "Ctrl+Enter", so one tooltip text stands for both Enter keys.
void TestButtonKeys::keysClickTheirButtons_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown"); // in the button's tooltip
    // Ctrl is held as an int so that rows can OR it with Qt::KeypadModifier and stream it into the
    // int columns; the test casts both back.
    const int Ctrl = Qt::ControlModifier;
    // Qt reports the keypad's Enter with KeypadModifier set, so this row checks that the Confirm
    // shortcut also matches a key carrying that flag.
    QTest::newRow("Confirm: Ctrl+Enter on the keypad, on a card")
        << "card" << int(Qt::Key_Enter) << int(Ctrl | Qt::KeypadModifier) << "btnBuyConfirm" << "Ctrl+Enter";
    QTest::newRow("Confirm: Ctrl+Return on the slider") << "trbTreasury" << int(Qt::Key_Return) << Ctrl << "btnBuyConfirm" << "Ctrl+Enter";
    QTest::newRow("Cancel: Ctrl+Backspace on a card") << "card" << int(Qt::Key_Backspace) << Ctrl << "btnBuyCancel" << "Ctrl+Backspace";
    QTest::newRow("Add player: Ctrl+N on the tab bar") << "qt_tabwidget_tabbar" << int(Qt::Key_N) << Ctrl << "btnAdd" << "Ctrl+N";
    QTest::newRow("Info: Shift+F1 on a card") << "card" << int(Qt::Key_F1) << int(Qt::ShiftModifier) << "btnInfo" << "Shift+F1";
    QTest::newRow("Lock: Ctrl+L on Confirm") << "btnBuyConfirm" << int(Qt::Key_L) << Ctrl << "btnLock" << "Ctrl+L";
    QTest::newRow("Close: Ctrl+Q on the credit bar") << "panBonus1" << int(Qt::Key_Q) << Ctrl << "btnClose" << "Ctrl+Q";
}

void TestButtonKeys::keysClickTheirButtons()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, button);
    QFETCH(QString, shown);
    auto* Button = Child<QPushButton>(Main, button);
    // The key goes to QApplication::focusWidget(), where the focus really landed, and not to the
    // widget Stop returned, so a shortcut is tested from the place a user's key would come from.
    FocusOn(Stop(focus));
    // The spy is made after the focus moves, so only the key's clicks count; requiring exactly one
    // also catches a key that clicks twice.
    const QSignalSpy Clicked(Button, &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Clicked.count(), 1);
    // For the Lock row the tooltip must end with " (Ctrl+L)"; on failure the whole tooltip is
    // printed.
    QVERIFY2(Button->toolTip().endsWith(" (" + shown + ")"), qPrintable(Button->toolTip()));
}

void TestButtonKeys::ctrlEOpensTheCreditEditor()
{
    // A religion credit of 35 is set on the current player so that the editor's label has a known
    // value to show.
    Main->CurrentPlayer()->setBonRel(35);
    FocusOn(CardOf(Main, 1, 3));
    QString Religion;
    {
        // The callback reads labRel from the editor and closes it; Answer lives in its own block,
        // so it is gone before the comparison runs.
        const WhenModalOpens Answer([&](QWidget* Editor) {
            Religion = Editor->findChild<QLabel*>("labRel")->text();
            Editor->close();
        }, &TfrmBonus::staticMetaObject);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    }
    QCOMPARE(Religion, QStringLiteral("Religion: 35"));
    QVERIFY(Child<QWidget>(Main, "panBonus1")->toolTip().endsWith(QStringLiteral(" (Ctrl+E)")));
}

// At the most players a start restores, Add player is greyed: its key adds none, and the game's
// menu greys its entry.
void TestButtonKeys::greyedButtonsKeyDoesNothing()
{
    auto* Add = Child<QPushButton>(Main, "btnAdd");
    // Clicking until Add greys out reaches whatever player limit the program keeps, without the
    // test hard-coding that number.
    while (Add->isEnabled())
        QTest::mouseClick(Add, Qt::LeftButton);
    const std::size_t Players = Main->Players().size();
    // Focus is put on Confirm, so Ctrl+N is pressed away from the Add button itself.
    FocusOn(Stop("btnBuyConfirm"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(Main->Players().size(), Players);
    QVERIFY(!Main->findChild<QAction*>("actAddPlayer")->isEnabled());
}

void TestButtonKeys::noKeyServesTwoCommands()
{
    QMap<QKeySequence, QString> Taken;
    // Take fails with both command names when a key is seen a second time. A failing QVERIFY2
    // returns only from the lambda, so the loops go on and record the remaining keys.
    const auto Take = [&](const QKeySequence& Key, const QString& By) {
        QVERIFY2(!Taken.contains(Key), qPrintable(Key.toString() + " by " + Taken.value(Key) + " and " + By));
        Taken.insert(Key, By);
    };
    for (const QAction* Action : Main->findChildren<QAction*>())
        for (const QKeySequence& Key : Action->shortcuts())
            Take(Key, Action->objectName());
    // A QShortcut is reported as "a shortcut" in a failure message because no name is read from
    // it.
    for (const QShortcut* Shortcut : Main->findChildren<QShortcut*>())
        for (const QKeySequence& Key : Shortcut->keys())
            Take(Key, QStringLiteral("a shortcut"));
    for (const QAbstractButton* Button : Main->findChildren<QAbstractButton*>())
        if (!Button->shortcut().isEmpty())
            Take(Button->shortcut(), Button->objectName());
    // The keys that the board's menu and the cards use themselves.
    for (const QKeySequence& Own : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Space),
                                    QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Tab)})
        QVERIFY2(!Taken.contains(Own), qPrintable(Own.toString()));
    // A floor on the count keeps a scan that finds no keys at all from passing.
    QVERIFY(Taken.size() >= 18);
}

void TestButtonKeys::escClosesATooltipFirst()
{
    FocusOn(CardOf(Main, 1, 2));
    QToolTip::showText(CardOf(Main, 1, 2)->mapToGlobal(QPoint()), QStringLiteral("a tip"), CardOf(Main, 1, 2));
    QVERIFY(QToolTip::isVisible());
    // One Esc must hide the tip that was shown over the focused card.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!QToolTip::isVisible());

    // Over the card information window: the first Esc closes the tip, the second the window.
    bool TipGoneWindowStayed = false;
    {
        // Both Esc presses happen inside the callback, and the state between them is saved in
        // TipGoneWindowStayed, because after the second press the window is expected to be gone.
        const WhenModalOpens Answer([&](QWidget* Window) {
            QToolTip::showText(Window->mapToGlobal(QPoint(20, 20)), QStringLiteral("a tip"), Window);
            QTest::keyClick(Window->focusWidget(), Qt::Key_Escape);
            TipGoneWindowStayed = !QToolTip::isVisible() && Window->isVisible();
            QTest::keyClick(Window->focusWidget(), Qt::Key_Escape);
        });
        App->Info.Setup(5);
        // exec blocks until the information window closes; the callback's second Esc is what ends
        // it.
        App->Info.exec();
    }
    QVERIFY(TipGoneWindowStayed);
    QVERIFY(!App->Info.isVisible());
}

namespace {

// Tooltips wake at once, so that a test need not wait for a resting focus.
class TNoTipDelay : public QProxyStyle {
public:
    // Builds on Fusion, so every hint except the delay matches the style that is set back at the
    // end.
    TNoTipDelay()
        : QProxyStyle(QStringLiteral("Fusion"))
    {
    }
    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget, QStyleHintReturn* Return) const override
    {
        // Only SH_ToolTip_WakeUpDelay is answered, with 0; every other hint is passed on to
        // Fusion.
        return Hint == SH_ToolTip_WakeUpDelay ? 0 : QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }
};

// Gives the widget's rectangle in screen coordinates, the same space as the geometry of a
// top-level tooltip window.
QRect GlobalRect(const QWidget* Widget)
{
    return QRect(Widget->mapToGlobal(QPoint()), Widget->size());
}

} // namespace

void TestButtonKeys::focusTooltipStandsBesideTheCard()
{
    // The application takes ownership of the style object passed to setStyle.
    QApplication::setStyle(new TNoTipDelay);
    // The third card from the top of the available column, and the two below it.
    TPlayer* Player = Main->CurrentPlayer();
    TCardButton* Card = CardOf(Main, 1, Player->CardAt(3));
    FocusOn(Card);
    // Delivers the posted events, so the tooltip asked for by the focus is shown before the check,
    // with no waiting.
    QCoreApplication::sendPostedEvents();
    QVERIFY(QToolTip::isVisible());
    QWidget* Tip = nullptr;
    // QTipLabel is the class of Qt's tooltip window; the loop keeps the last visible one it meets.
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (Window->inherits("QTipLabel") && Window->isVisible())
            Tip = Window;
    QVERIFY(Tip);
    // QRect::right() is the card's last pixel column, so the tip may begin at that column or
    // anywhere to its right.
    QVERIFY(Tip->geometry().left() >= GlobalRect(Card).right());
    for (int Below : {4, 5})
        QVERIFY(!Tip->geometry().intersects(GlobalRect(CardOf(Main, 1, Player->CardAt(Below)))));
    // Setting Fusion by name replaces the proxy style for the tests that follow.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

QTEST_MAIN(TestButtonKeys)
#include "tst_ButtonKeys.moc"
