// Runs a part of a test in a forked child with failures a test cannot cause otherwise:
// no root privileges (root may write anywhere) or a file-size limit (a disk that fills).
#pragma once

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <QStringList>
#include <functional>

namespace pageloom {

struct ChildLimits {
    bool unprivileged = false;    // root becomes nobody first
    long fileSizeLimit = -1;      // bytes a written file may reach; -1 for none
    unsigned timeoutSeconds = 0;  // a child still running then dies of SIGALRM; 0 for none
};

// What the child found wrong, one line per failed check.
class ChildReport {
  public:
    void check(bool ok, const QString& what) {
        if (!ok) m_failures << what;
    }
    void equal(const QString& actual, const QString& expected, const QString& what) {
        if (actual != expected)
            m_failures << what + QStringLiteral(": got \"") + actual +
                              QStringLiteral("\", expected \"") + expected + QStringLiteral("\"");
    }
    QString text() const { return m_failures.join(QLatin1Char('\n')); }

  private:
    QStringList m_failures;
};

// Empty when every check of the child held; otherwise what went wrong.
inline QString runInChild(const ChildLimits& limits,
                          const std::function<void(ChildReport&)>& body) {
    int channel[2];
    if (::pipe(channel) != 0) return QStringLiteral("no pipe");
    const pid_t pid = ::fork();
    if (pid < 0) return QStringLiteral("no fork");
    if (pid == 0) {
        ::close(channel[0]);
        ChildReport report;
        if (limits.timeoutSeconds > 0) ::alarm(limits.timeoutSeconds);
        if (limits.unprivileged && ::geteuid() == 0) {
            const bool dropped =
                ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0;
            report.check(dropped, QStringLiteral("could not drop root's privileges"));
        }
        if (limits.fileSizeLimit >= 0) {
            // A write past the limit then fails with EFBIG instead of killing the child.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{rlim_t(limits.fileSizeLimit), rlim_t(limits.fileSizeLimit)};
            report.check(::setrlimit(RLIMIT_FSIZE, &limit) == 0,
                         QStringLiteral("could not limit the file size"));
        }
        if (report.text().isEmpty()) {
            try {
                body(report);
            } catch (...) {
                report.check(false, QStringLiteral("the child threw"));
            }
        }
        const QByteArray out = report.text().toUtf8();
        qsizetype done = 0;
        while (done < out.size()) {
            const ssize_t n =
                ::write(channel[1], out.constData() + done, size_t(out.size() - done));
            if (n <= 0) break;
            done += n;
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray in;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) in.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status))
        return QStringLiteral("the child died with signal %1").arg(WTERMSIG(status));
    return QString::fromUtf8(in);
}

}  // namespace pageloom
