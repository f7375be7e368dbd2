// SPDX-License-Identifier: MIT
#include "state/u_FileBytes.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace {

TFileBytes Outcome(TFileBytes::Kind What, const QString& Error = {})
{
    TFileBytes File;
    File.What = What;
    File.Error = Error;
    return File;
}

} // namespace

#ifdef Q_OS_UNIX

namespace {

// A name given on a command line in an encoding the system does not use comes here with its
// undecodable bytes replaced, and then names no file: that is said, rather than "no such file".
TFileBytes MissingOrBadName(const QString& Path)
{
    if (Path.contains(QChar::ReplacementCharacter))
        return Outcome(TFileBytes::Kind::BadName, QStringLiteral("its name is not in the system's encoding (UTF-8)"));
    return Outcome(TFileBytes::Kind::Missing);
}

} // namespace

TFileBytes ReadFileBytes(const QString& Path, qint64 Limit)
{
    if (Path.isEmpty())
        return Outcome(TFileBytes::Kind::Missing);
    // Without O_NONBLOCK, opening a FIFO would wait for a writer that never comes.
    const int Descriptor = ::open(QFile::encodeName(Path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (Descriptor < 0) {
        const int Error = errno;
        if (Error == ENOENT || Error == ENOTDIR)
            return MissingOrBadName(Path);
        if (Error == ENAMETOOLONG)
            return Outcome(TFileBytes::Kind::BadName, QStringLiteral("its name is longer than the system allows"));
        return Outcome(TFileBytes::Kind::Unreadable, QString::fromLocal8Bit(std::strerror(Error)));
    }
    const auto Close = qScopeGuard([Descriptor] { ::close(Descriptor); });
    struct stat Info{};
    if (::fstat(Descriptor, &Info) != 0)
        return Outcome(TFileBytes::Kind::Unreadable, QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISDIR(Info.st_mode))
        return Outcome(TFileBytes::Kind::Folder);
    if (!S_ISREG(Info.st_mode))
        return Outcome(TFileBytes::Kind::NotRegular);
    if (Info.st_size > Limit)
        return Outcome(TFileBytes::Kind::TooLarge);
    TFileBytes File;
    File.What = TFileBytes::Kind::Read;
    File.Modified = qint64(Info.st_mtim.tv_sec) * 1000000000 + Info.st_mtim.tv_nsec;
    // One byte more than the limit tells a file that grew since it was looked at.
    File.Bytes.resize(qsizetype(Info.st_size) + 1);
    qsizetype Got = 0;
    for (;;) {
        if (Got == File.Bytes.size()) {
            if (Got > Limit)
                return Outcome(TFileBytes::Kind::TooLarge);
            File.Bytes.resize(std::min<qsizetype>(Got * 2 + 4096, Limit + 1));
        }
        const ssize_t Count = ::read(Descriptor, File.Bytes.data() + Got, size_t(File.Bytes.size() - Got));
        if (Count == 0)
            break;
        if (Count < 0) {
            if (errno == EINTR)
                continue;
            return Outcome(TFileBytes::Kind::Unreadable, QString::fromLocal8Bit(std::strerror(errno)));
        }
        Got += Count;
    }
    File.Bytes.resize(Got);
    return File;
}

#else

// Windows has no FIFOs at a file's path; the open file is still the one looked at and read.
TFileBytes ReadFileBytes(const QString& Path, qint64 Limit)
{
    if (Path.isEmpty())
        return Outcome(TFileBytes::Kind::Missing);
    const QFileInfo Entry(Path);
    if (Entry.isDir())
        return Outcome(TFileBytes::Kind::Folder);
    if (!Entry.exists())
        return Outcome(TFileBytes::Kind::Missing);
    if (!Entry.isFile())
        return Outcome(TFileBytes::Kind::NotRegular);
    QFile Handle(Path);
    if (!Handle.open(QIODevice::ReadOnly))
        return Outcome(TFileBytes::Kind::Unreadable, Handle.errorString());
    if (Handle.size() > Limit)
        return Outcome(TFileBytes::Kind::TooLarge);
    TFileBytes File;
    File.What = TFileBytes::Kind::Read;
    File.Modified = Handle.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch() * 1000000;
    File.Bytes = Handle.read(Limit + 1);
    if (Handle.error() != QFileDevice::NoError)
        return Outcome(TFileBytes::Kind::Unreadable, Handle.errorString());
    if (File.Bytes.size() > Limit)
        return Outcome(TFileBytes::Kind::TooLarge);
    return File;
}

#endif
