// SPDX-License-Identifier: MIT
#include "windows/u_frmHelp.h"

#include "board/u_ZoomStyle.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Where the program keeps the guide, with the pictures it shows beside it.
const QUrl GuideSource(QStringLiteral("qrc:/docs/guide.md"));

// The browser with the guide's pictures at the zoom: its text grows with the window's font, the
// pictures would stay at their own size.
class TGuideBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int Type, const QUrl& Name) override
    {
        QVariant Loaded = QTextBrowser::loadResource(Type, Name);
        if (Type != QTextDocument::ImageResource || ZoomFactor() == 1)
            return Loaded;
        QImage Picture;
        if (!Picture.loadFromData(Loaded.toByteArray()))
            return Loaded;
        return Picture.scaled(Picture.size() * ZoomFactor(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
};

} // namespace

TfrmHelp::TfrmHelp(QWidget* Main)
    : QWidget(Main, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Quorvane Help"));

    edtFind = new QLineEdit(this);
    edtFind->setObjectName(QStringLiteral("edtFind"));
    edtFind->setPlaceholderText(QStringLiteral("Find in the guide"));
    edtFind->setAccessibleName(QStringLiteral("Find in the guide"));
    edtFind->setClearButtonEnabled(true);
    labFound = new QLabel(this);
    labFound->setObjectName(QStringLiteral("labFound"));
    txtGuide = new TGuideBrowser(this);
    txtGuide->setObjectName(QStringLiteral("txtGuide"));
    txtGuide->setAccessibleName(QStringLiteral("User guide"));
    // Addresses on the web open in the desktop's browser; the guide's own links stay here.
    txtGuide->setOpenExternalLinks(true);
    txtGuide->setSource(GuideSource, QTextDocument::MarkdownResource);

    auto* FindRow = new QHBoxLayout;
    FindRow->addWidget(edtFind, 1);
    FindRow->addWidget(labFound);
    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(FindRow);
    Layout->addWidget(txtGuide, 1);
    setFocusProxy(edtFind);

    connect(edtFind, &QLineEdit::returnPressed, this, [this] { Find(false); });
    // A new search starts from the top of what the reader sees.
    connect(edtFind, &QLineEdit::textEdited, this, [this] {
        QTextCursor Top = txtGuide->cursorForPosition(QPoint(0, 0));
        txtGuide->setTextCursor(Top);
        Find(false);
    });
    const auto Key = [this](QKeySequence Sequence, bool Backward) {
        connect(new QShortcut(Sequence, this), &QShortcut::activated, this, [this, Backward] { Find(Backward); });
    };
    Key(QKeySequence(Qt::Key_F3), false);
    Key(QKeySequence(Qt::SHIFT | Qt::Key_F3), true);
    Key(QKeySequence(Qt::SHIFT | Qt::Key_Return), true);
    Key(QKeySequence(Qt::SHIFT | Qt::Key_Enter), true);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    // A page of the guide wide enough for its pictures, within the screen.
    const QRect Area = Main->screen()->availableGeometry();
    resize(QSize(Zoomed(620), Zoomed(720)).boundedTo(Area.size() * 0.9));
    FZoomShown = ZoomFactor();
}

void TfrmHelp::ShowSection(const QString& Heading)
{
    const bool First = !isVisible();
    show();
    raise();
    activateWindow();
    if (First)
        edtFind->setFocus();
    if (Heading.isEmpty())
        return;
    for (QTextBlock Block = txtGuide->document()->begin(); Block.isValid(); Block = Block.next()) {
        if (Block.blockFormat().headingLevel() == 0 || Block.text() != Heading)
            continue;
        txtGuide->setTextCursor(QTextCursor(Block));
        const QRectF Place = txtGuide->document()->documentLayout()->blockBoundingRect(Block);
        txtGuide->verticalScrollBar()->setValue(qRound(Place.top()));
        return;
    }
}

bool TfrmHelp::Find(bool Backward)
{
    const QString Text = edtFind->text();
    const QTextDocument::FindFlags Flags = Backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool Found = Text.isEmpty() || txtGuide->find(Text, Flags);
    if (!Found) {
        // Round from one end of the guide to the other.
        const QTextCursor Selection = txtGuide->textCursor();
        QTextCursor End(txtGuide->document());
        End.movePosition(Backward ? QTextCursor::End : QTextCursor::Start);
        txtGuide->setTextCursor(End);
        Found = txtGuide->find(Text, Flags);
        if (!Found)
            txtGuide->setTextCursor(Selection);
    }
    labFound->setText(Found ? QString() : QStringLiteral("Not found"));
    return Found;
}

// The zoom changes the window's font, which the text follows; the pictures are loaded again at
// the new zoom, the reader kept at the same place.
void TfrmHelp::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() != QEvent::FontChange || ZoomFactor() == FZoomShown)
        return;
    FZoomShown = ZoomFactor();
    QScrollBar* Bar = txtGuide->verticalScrollBar();
    const double Read = Bar->maximum() > 0 ? double(Bar->value()) / Bar->maximum() : 0;
    txtGuide->reload();
    Bar->setValue(qRound(Read * Bar->maximum()));
}
