// SPDX-License-Identifier: MIT
#include "ChannelCaller.h"

#ifdef Q_OS_LINUX
#include <QFile>

#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The channel's address for Folder, as the running copy names it (windows/u_CopyChannel.cpp).
std::pair<sockaddr_un, socklen_t> ChannelOf(const QString& Folder)
{
    struct stat Info{};
    ::stat(QFile::encodeName(Folder).constData(), &Info);
    const QByteArray Name = "quorvane/" + QByteArray::number(::geteuid()) + '/' + QByteArray::number(quint64(Info.st_dev), 16) + '/' +
                            QByteArray::number(quint64(Info.st_ino), 16);
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    std::memcpy(Address.sun_path + 1, Name.constData(), size_t(Name.size()));
    return {Address, socklen_t(offsetof(sockaddr_un, sun_path) + 1 + Name.size())};
}

} // namespace

int ConnectToChannel(const QString& Folder, const QByteArray& Message)
{
    const auto [Address, Length] = ChannelOf(Folder);
    const int Socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (::connect(Socket, reinterpret_cast<const sockaddr*>(&Address), Length) != 0) {
        ::close(Socket);
        return -1;
    }
    if (!Message.isEmpty())
        ::send(Socket, Message.constData(), size_t(Message.size()), MSG_NOSIGNAL);
    return Socket;
}

int ListenOnChannelAs(const QString& Folder, unsigned User)
{
    const auto [Address, Length] = ChannelOf(Folder);
    const uid_t Self = ::geteuid();
    // The system call itself, not the C library's wrapper, which would change every thread: only
    // this thread is the other user, and only while it takes the name.
    if (::syscall(SYS_setresuid, -1, User, -1) != 0)
        return -1;
    int Socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::bind(Socket, reinterpret_cast<const sockaddr*>(&Address), Length) != 0 || ::listen(Socket, 8) != 0) {
        ::close(Socket);
        Socket = -1;
    }
    ::syscall(SYS_setresuid, -1, Self, -1);
    return Socket;
}

#else

int ConnectToChannel(const QString&, const QByteArray&)
{
    return -1;
}

int ListenOnChannelAs(const QString&, unsigned)
{
    return -1;
}

#endif
