// SPDX-License-Identifier: MIT
#include "ReaderEvents.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QMap>
#include <QMetaEnum>
#include <QRegularExpression>

#include <algorithm>

namespace {

ReaderEvents* Listening = nullptr;

// The platform's switch: the public QAccessible::setActive only tells observers.
void SetActive(bool Active)
{
    if (QPlatformAccessibility* Platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        Platform->setActive(Active);
}

} // namespace

ReaderEvents::ReaderEvents()
    : FOldHandler(QAccessible::installUpdateHandler(&ReaderEvents::Record))
    , FWasActive(QAccessible::isActive())
    , FOuter(Listening)
{
    Listening = this;
    SetActive(true);
}

ReaderEvents::~ReaderEvents()
{
    SetActive(FWasActive);
    QAccessible::installUpdateHandler(FOldHandler);
    Listening = FOuter;
}

void ReaderEvents::Record(QAccessibleEvent* Event)
{
    // An event of an interface without an object of its own has no sender to name.
    const QObject* Object = Event->object();
    const QString Sender =
        Object ? QLatin1String(Object->metaObject()->className()) + QLatin1Char(' ') + Object->objectName() : QString();
    // A recorder made inside another's life records for both.
    for (ReaderEvents* Recorder = Listening; Recorder; Recorder = Recorder->FOuter)
        Recorder->FEvents.append({Event->type(), Object, Sender});
}

int ReaderEvents::Count(QAccessible::Event Kind) const
{
    return int(std::count_if(FEvents.begin(), FEvents.end(), [&](const Sent& Event) { return Event.Kind == Kind; }));
}

int ReaderEvents::Count(QAccessible::Event Kind, const QObject* Object) const
{
    return int(std::count_if(FEvents.begin(), FEvents.end(),
                             [&](const Sent& Event) { return Event.Kind == Kind && Event.Object == Object; }));
}

int ReaderEvents::CountWithin(QAccessible::Event Kind, const QObject* Ancestor) const
{
    return int(std::count_if(FEvents.begin(), FEvents.end(), [&](const Sent& Event) {
        if (Event.Kind != Kind)
            return false;
        for (const QObject* Object = Event.Object; Object; Object = Object->parent())
            if (Object == Ancestor)
                return true;
        return false;
    }));
}

int ReaderEvents::CountFrom(QAccessible::Event Kind, const QString& Class, const QString& Name) const
{
    const QString Sender = Class + QLatin1Char(' ') + Name;
    return int(std::count_if(FEvents.begin(), FEvents.end(), [&](const Sent& Event) {
        return Event.Kind == Kind && (Name.isEmpty() ? Event.Sender.section(QLatin1Char(' '), 0, 0) == Class : Event.Sender == Sender);
    }));
}

QString ReaderEvents::Tally() const
{
    const QMetaEnum Kinds = QMetaEnum::fromType<QAccessible::Event>();
    // The 51 cards of a page, or its bars' labels, make one line each.
    static const QRegularExpression Numbers(QStringLiteral("[0-9]+"));
    QMap<QString, int> Counts;
    for (const Sent& Event : FEvents)
        ++Counts[QLatin1String(Kinds.valueToKey(Event.Kind)) + QLatin1Char(' ') + QString(Event.Sender).replace(Numbers, QStringLiteral("#"))];
    QStringList Lines;
    for (auto Count = Counts.constBegin(); Count != Counts.constEnd(); ++Count)
        Lines << Count.key() + QStringLiteral(": ") + QString::number(Count.value());
    return Lines.join(QLatin1Char('\n'));
}
