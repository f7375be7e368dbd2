// SPDX-License-Identifier: MIT
// The main window as the table sizes it, on whatever screen the test runs on (CTest runs it on a
// table of screens: sizes, shapes and scale factors): where the board and the scoreboard stand
// in a window of any size; maximised, full screen and back; sized by hand; a start with a kept
// size; and the other windows, which stay on the screen at the main window's scale.

#include "Fixture.h"

#include "ledger/u_TGame.h"
#include "state/u_GameStore.h"
#include "state/u_StateFile.h"
#include "windows/u_BoardFit.h"
#include "windows/u_GrowingWindow.h"
#include "windows/u_Zoom.h"

#include <QAccessible>
#include <QAction>
#include <QtMath>
#include <QScreen>
#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

QRect OnWindow(QWidget* Widget)
{
    return QRect(Widget->mapTo(Widget->window(), QPoint()), Widget->size());
}

} // namespace

class TestGrowingWindow : public WindowsTest {
    Q_OBJECT
private slots:
    void boardAndPanelShareTheWindow_data();
    void boardAndPanelShareTheWindow();
    void maximisedTheBoardFillsTheScreen();
    void scoreboardIsAPanelOfAFullWindow();
    void scoreboardOpenBeforeGrowsWithTheBoard();
    void fullScreenAndBack_data();
    void fullScreenAndBack();
    void sizedByHandTheBoardFollows();
    void startWithAKeptSizeStaysOnTheScreen_data();
    void startWithAKeptSizeStaysOnTheScreen();
    void otherWindowsOpenOnTheScreen();
    void aFilledWindowComesBackFilled_data();
    void aFilledWindowComesBackFilled();

private:
    TGrowingWindow& Growing() { return *Main->findChild<TGrowingWindow*>(); }
    TZoom& Zoom() { return *Main->findChild<TZoom*>(); }
    QWidget* Board() { return Child<QWidget>(Main, "pnlBoard"); }
    void SetState(Qt::WindowStates State);
    // Every widget of the board inside the board, the board inside the window, the window on
    // its screen.
    void CheckAllInSight();
    void FiveNamedPlayers();
};

void TestGrowingWindow::SetState(Qt::WindowStates State)
{
    Main->setWindowState(State);
    QCoreApplication::processEvents();
    Growing().Flush();
}

void TestGrowingWindow::CheckAllInSight()
{
    const QRect Screen = Main->screen()->availableGeometry();
    QVERIFY2(Screen.contains(Main->frameGeometry()), qPrintable(QStringLiteral("window %1,%2 %3x%4")
                                                                     .arg(Main->frameGeometry().x())
                                                                     .arg(Main->frameGeometry().y())
                                                                     .arg(Main->frameGeometry().width())
                                                                     .arg(Main->frameGeometry().height())));
    QVERIFY(QRect(QPoint(), Main->size()).contains(Board()->geometry()));
    // The right-hand buttons reach a pixel past the board at 100 %, as they always have.
    const int Over = qCeil(Zoom().Factor());
    for (const char* Name : {"tacMain", "trbTreasury", "btnBuyConfirm", "btnBuyCancel", "btnAdd", "btnClose", "btnInfo", "btnLock"})
        QVERIFY2(QRect(QPoint(), Board()->size() + QSize(Over, 0)).contains(Child<QWidget>(Main, Name)->geometry()), Name);
}

void TestGrowingWindow::FiveNamedPlayers()
{
    TSavedGame Game;
    for (const char* Name : {"Anna", "Esperanza", "Dmitri", "Zoë", "Bartholomew"}) {
        TSavedPlayer Player;
        Player.Name = QString::fromUtf8(Name);
        Game.Players.push_back(Player);
    }
    Main->Game().OpenGame(Game, QStringLiteral("table"));
}

void TestGrowingWindow::boardAndPanelShareTheWindow_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QRect>("board");
    QTest::addColumn<QRect>("panelRect");
    const QSize Board(384, 567);
    QTest::newRow("the board's own size") << Board << QSize() << 1.0 << QRect(0, 0, 384, 567) << QRect();
    QTest::newRow("twice as high: twice as large") << QSize(768, 1134) << QSize() << 2.0 << QRect(0, 0, 768, 1134) << QRect();
    QTest::newRow("wide: as high as the window, centred") << QSize(1000, 567) << QSize() << 1.0 << QRect(308, 0, 384, 567) << QRect();
    QTest::newRow("narrow: as wide as the window, centred") << QSize(384, 700) << QSize() << 1.0 << QRect(0, 66, 384, 567) << QRect();
    QTest::newRow("landscape with a panel: beside") << QSize(1920, 1134) << QSize(400, 300) << 2.0 << QRect(176, 0, 768, 1134)
                                                    << QRect(944, 0, 976, 1134);
    QTest::newRow("landscape, just room for both") << QSize(1568, 1134) << QSize(400, 300) << 2.0 << QRect(0, 0, 768, 1134)
                                                   << QRect(768, 0, 800, 1134);
    QTest::newRow("portrait with a panel: below") << QSize(1080, 1920) << QSize(400, 250) << 1920.0 / 817
                                                  << QRect(89, 0, 902, 1332) << QRect(0, 1332, 1080, 588);
    QTest::newRow("smaller than the board") << QSize(300, 400) << QSize() << 400.0 / 567 << QRect(14, 0, 271, 400) << QRect();
}

void TestGrowingWindow::boardAndPanelShareTheWindow()
{
    QFETCH(QSize, window);
    QFETCH(QSize, panel);
    QFETCH(double, factor);
    QFETCH(QRect, board);
    QFETCH(QRect, panelRect);
    const TBoardFit Fit = FitBoard(window, QSize(384, 567), panel);
    QCOMPARE(Fit.Factor, factor);
    QCOMPARE(Fit.Board, board);
    QCOMPARE(Fit.Panel, panelRect);
}

// What a table of five sees on its screen: the largest board the screen takes, every control
// in sight, the cards tall enough for a finger.
void TestGrowingWindow::maximisedTheBoardFillsTheScreen()
{
    FiveNamedPlayers();
    SetState(Qt::WindowMaximized);
    QCOMPARE(Main->frameGeometry(), Main->screen()->availableGeometry());
    const double Expected = FitBoard(Main->size(), QSize(384, 567)).Factor;
    QVERIFY2(qAbs(Zoom().Factor() - Expected) * 567 < 1, qPrintable(QString::number(Zoom().Factor())));
    CheckAllInSight();
    // A card is 24 pixels high at 100 %: 44 or more wherever the screen is 1080 pixels high or more.
    if (Main->screen()->availableGeometry().height() >= 1080)
        QVERIFY2(CardOf(Main, 1, 5)->height() >= 44, qPrintable(QString::number(CardOf(Main, 1, 5)->height())));
    QVERIFY(CardOf(Main, 1, 5)->height() >= qRound(24 * Zoom().Factor()) - 1);
    // Every tab in sight, and the shown player's whole name.
    auto* Tabs = Child<QTabWidget>(Main, "tacMain");
    Tabs->setCurrentIndex(1);
    QCOMPARE(Tabs->tabBar()->tabText(1), QStringLiteral("2 Esperanza"));
    for (int i = 0; i < Tabs->count(); ++i)
        QVERIFY2(Tabs->tabBar()->rect().contains(Tabs->tabBar()->tabRect(i)), qPrintable(Tabs->tabBar()->tabText(i)));
    // The zoom is the window's: the commands offer nothing until it is given back its size.
    QVERIFY(!Main->findChild<QAction*>("actZoomIn")->isEnabled());
    QVERIFY(!Main->findChild<QAction*>("actZoomOut")->isEnabled());
    QVERIFY(!Main->findChild<QAction*>("actZoomReset")->isEnabled());
}

void TestGrowingWindow::scoreboardIsAPanelOfAFullWindow()
{
    FiveNamedPlayers();
    SetState(Qt::WindowMaximized);
    FocusOn();
    QTest::keySequence(Main, QKeySequence(Qt::CTRL | Qt::Key_T));
    Growing().Flush();
    auto* Table = Child<QTableView>(Main, "tblScore");
    QWidget* Panel = Child<QWidget>(Main, "frmScoreboard");
    QVERIFY(!Panel->isWindow());
    QVERIFY(Panel->isVisible());
    // A screen reader meets it as a panel of the window while docked, as a window of its own beside.
    QCOMPARE(QAccessible::queryAccessibleInterface(Panel)->role(), QAccessible::Pane);
    // Beside the board on a landscape screen, below it on a portrait one; never over it.
    const QRect Window(QPoint(), Main->size());
    QVERIFY(Window.contains(Panel->geometry()));
    QVERIFY(!Panel->geometry().intersects(Board()->geometry()));
    if (Main->width() >= Main->height())
        QVERIFY(Panel->geometry().left() > Board()->geometry().right());
    else
        QVERIFY(Panel->geometry().top() > Board()->geometry().bottom());
    CheckAllInSight();
    // Read at the board's scale, with every row on a landscape screen.
    QCOMPARE(Table->font().pointSizeF(), Main->font().pointSizeF());
    QCOMPARE(QApplication::focusWidget(), Table);
    // Escape hides it, and the board takes the room back.
    const double WithPanel = Zoom().Factor();
    QTest::keyClick(Table, Qt::Key_Escape);
    Growing().Flush();
    QVERIFY(!Panel->isVisible());
    QVERIFY(Zoom().Factor() >= WithPanel);
    // Given back its size, the window has the scoreboard beside it again, as a window.
    QTest::keySequence(Main, QKeySequence(Qt::CTRL | Qt::Key_T));
    SetState(Qt::WindowNoState);
    QVERIFY(Panel->isWindow());
    QVERIFY(Panel->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(Panel)->role(), QAccessible::Window);
    QVERIFY(!Panel->frameGeometry().intersects(Main->frameGeometry()));
    QVERIFY(Main->screen()->availableGeometry().contains(Panel->frameGeometry()));
}

// Open beside the window first, then docked in it as the window fills the screen: its rows and
// columns grow with the board's font.
void TestGrowingWindow::scoreboardOpenBeforeGrowsWithTheBoard()
{
    FiveNamedPlayers();
    FocusOn();
    QTest::keySequence(Main, QKeySequence(Qt::CTRL | Qt::Key_T));
    auto* Table = Child<QTableView>(Main, "tblScore");
    const int Row = Table->rowHeight(0);
    SetState(Qt::WindowFullScreen);
    QVERIFY(!Child<QWidget>(Main, "frmScoreboard")->isWindow());
    QCOMPARE(Table->font().pointSizeF(), Main->font().pointSizeF());
    QVERIFY(Table->rowHeight(0) >= static_cast<QAbstractItemView*>(Table)->sizeHintForRow(0));
    QVERIFY(Table->rowHeight(0) >= qFloor(Row * Zoom().Factor()) - 2);
    for (int c = 0; c < Table->model()->columnCount(); ++c)
        QVERIFY(Table->horizontalHeader()->sectionSize(c) >= static_cast<QAbstractItemView*>(Table)->sizeHintForColumn(c));
}

void TestGrowingWindow::fullScreenAndBack_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("F11") << false;
    QTest::newRow("the menu's entry") << true;
}

void TestGrowingWindow::fullScreenAndBack()
{
    QFETCH(bool, byMenu);
    const auto Toggle = [&] {
        if (byMenu) {
            const WhenMenuOpens Choose([](QMenu* Menu) { ChooseEntry(Menu, QStringLiteral("Full screen")); });
            ClickOnScreen(CardOf(Main, 1, 5), {}, Qt::RightButton);
        } else {
            FocusOn();
            QTest::keyClick(Main, Qt::Key_F11);
        }
        QCoreApplication::processEvents();
        Growing().Flush();
    };
    FocusOn();
    QTest::keySequence(Main, QKeySequence(Qt::CTRL | Qt::Key_Plus));
    const int Kept = Zoom().Percent();
    const QSize Normal = Main->size();
    Toggle();
    QVERIFY(Main->isFullScreen());
    QVERIFY(Main->findChild<QAction*>("actFullScreen")->isChecked());
    QCOMPARE(Main->size(), Main->screen()->geometry().size());
    CheckAllInSight();
    // The size before full screen is the one kept.
    Main->Store().Flush();
    QCOMPARE(ReadStateFile(Home.RecoveryFile())->Zoom, Kept);
    Toggle();
    QVERIFY(!Main->isFullScreen());
    QVERIFY(!Main->findChild<QAction*>("actFullScreen")->isChecked());
    QCOMPARE(Zoom().Percent(), Kept);
    QCOMPARE(Main->size(), Normal);
}

void TestGrowingWindow::sizedByHandTheBoardFollows()
{
    const QRect Screen = Main->screen()->availableGeometry();
    const QSize Frame = Main->frameGeometry().size() - Main->size();
    Main->move(Screen.topLeft());
    Main->resize(QSize(500, 900).boundedTo(Screen.size() - Frame));
    QCoreApplication::processEvents();
    Growing().Flush();
    const TBoardFit Fit = FitBoard(Main->size(), QSize(384, 567));
    QVERIFY(qAbs(Zoom().Factor() - Fit.Factor) * 567 < 1);
    QVERIFY(qAbs(Board()->x() - Fit.Board.x()) <= 1 && qAbs(Board()->y() - Fit.Board.y()) <= 1);
    CheckAllInSight();
    // The zoom commands step it from there, and the window takes the board's size.
    FocusOn();
    QTest::keySequence(Main, QKeySequence(Qt::CTRL | Qt::Key_0));
    Growing().Flush();
    if (Zoom().Fits(100)) {
        QCOMPARE(Zoom().Percent(), 100);
        QCOMPARE(Main->size(), QSize(384, 567));
        QCOMPARE(Board()->pos(), QPoint());
    }
}

void TestGrowingWindow::startWithAKeptSizeStaysOnTheScreen_data()
{
    QTest::addColumn<QByteArray>("zoom");
    QTest::newRow("100 %") << QByteArray("100");
    QTest::newRow("200 %") << QByteArray("200");
    QTest::newRow("a size sized by hand") << QByteArray("163");
    QTest::newRow("the largest kept") << QByteArray("400");
}

void TestGrowingWindow::startWithAKeptSizeStaysOnTheScreen()
{
    QFETCH(QByteArray, zoom);
    EndProgram();
    QFile::remove(Home.RecoveryFile());
    QVERIFY(PutFile(Home.StateFile(), "[main]\nplayer_num=1\nzoom=" + zoom + "\n"));
    StartProgram();
    CheckAllInSight();
    QCOMPARE(Board()->size(), Main->size());
    // As kept wherever the screen takes it.
    if (Zoom().Fits(zoom.toInt()))
        QCOMPARE(Zoom().Percent(), zoom.toInt());
}

// The credit editor and the card information window at the main window's scale, where their
// screen takes that, and on it.
void TestGrowingWindow::otherWindowsOpenOnTheScreen()
{
    SetState(Qt::WindowMaximized);
    const QRect Screen = Main->screen()->availableGeometry();
    for (QWidget* Window : {static_cast<QWidget*>(&App->Bonus), static_cast<QWidget*>(&App->Info)}) {
        Window->show();
        QVERIFY2(Screen.contains(Window->frameGeometry()), qPrintable(QStringLiteral("%1 %2,%3 %4x%5").arg(Window->metaObject()->className()).arg(Window->frameGeometry().x()).arg(Window->frameGeometry().y()).arg(Window->frameGeometry().width()).arg(Window->frameGeometry().height())));
        QVERIFY(Window->font().pointSizeF() <= Main->font().pointSizeF() + 0.01);
        Window->hide();
    }
}

void TestGrowingWindow::aFilledWindowComesBackFilled_data()
{
    QTest::addColumn<Qt::WindowState>("left");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("normal") << Qt::WindowNoState << false;
    QTest::newRow("maximised") << Qt::WindowMaximized << true;
    // Full screen hides the desktop's own controls: it comes back maximised.
    QTest::newRow("full screen") << Qt::WindowFullScreen << true;
}

void TestGrowingWindow::aFilledWindowComesBackFilled()
{
    QFETCH(Qt::WindowState, left);
    QFETCH(bool, maximised);
    SetState(left);
    Main->close();
    EndProgram();
    QCOMPARE(FileContents(Home.StateFile()).contains("window=maximised"), maximised);
    StartProgram();
    QCOMPARE(Main->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen), maximised ? Qt::WindowMaximized : Qt::WindowNoState);
    CheckAllInSight();
    // Given back its size, the window has the size it was given before it filled the screen.
    SetState(Qt::WindowNoState);
    if (Zoom().Fits(100))
        QCOMPARE(Main->size(), QSize(384, 567));
}

QTEST_MAIN(TestGrowingWindow)
#include "tst_GrowingWindow.moc"
