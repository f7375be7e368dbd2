// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader would be told: while it lives, accessibility is on, as when a reader runs,
// and every accessibility event is recorded instead of going to the platform. Qt makes no events
// at all while accessibility is off, which it is on the offscreen platform.

#include <QAccessible>
#include <QList>
#include <QString>

class ReaderEvents {
public:
    ReaderEvents();
    ~ReaderEvents();
    ReaderEvents(const ReaderEvents&) = delete;
    ReaderEvents& operator=(const ReaderEvents&) = delete;

    // How many events of this kind were sent for Object.
    int Count(QAccessible::Event Kind, const QObject* Object) const;
    // How many events of this kind were sent for Ancestor and the objects below it.
    int CountWithin(QAccessible::Event Kind, const QObject* Ancestor) const;
    // How many events of this kind were sent for objects of this class, and of this object name
    // when one is given, as they were when they sent it.
    int CountFrom(QAccessible::Event Kind, const QString& Class, const QString& Name = {}) const;
    // How many events of this kind were sent, for whatever object.
    int Count(QAccessible::Event Kind) const;
    // What was sent, a line for each kind of event and of sender, numbers in object names left
    // out: "NameChanged TCardButton card_#: 51".
    QString Tally() const;
    // Forgets what was recorded so far.
    void Clear() { FEvents.clear(); }

private:
    static void Record(QAccessibleEvent* Event);

    struct Sent {
        QAccessible::Event Kind;
        const QObject* Object;
        QString Sender; // class and object name, which outlive the object
    };
    QList<Sent> FEvents;
    QAccessible::UpdateHandler FOldHandler;
    bool FWasActive;
    ReaderEvents* FOuter; // the recorder that was listening when this one began
};
