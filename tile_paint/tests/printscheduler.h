#pragma once

// A print scheduler of the test's own: cupsd run from a temporary folder, listening on a socket
// there, with one queue as the default printer: a PDF printer (cups-pdf), or where the
// scheduler cannot run that, a printer that prints to nothing. The process using it points
// CUPS_SERVER at the socket before it first asks for a printer, so it never sees the machine's.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillon::test {

class PrintScheduler
{
public:
    static constexpr const char *Queue = "QuillonTest";

    PrintScheduler() { m_dir.setAutoRemove(true); }
    ~PrintScheduler() { stop(); }
    PrintScheduler(const PrintScheduler &) = delete;
    PrintScheduler &operator=(const PrintScheduler &) = delete;

    // Whether the queue makes PDF files (cups-pdf) or prints to nothing; known once started.
    bool makesFiles() const { return m_makesFiles; }

    QString socketPath() const { return m_dir.filePath(QStringLiteral("cups.sock")); }

    // One job as the page log tells it.
    struct Job
    {
        int id = 0;
        int copies = 0;
        QString quality;    // the job's print-quality, "-" when it has none
        QString resolution; // the printer's resolution choice, "-" when it has none
    };

    // Starts the scheduler and adds the queue; empty when it runs, else why it cannot.
    QString start()
    {
        if (m_cupsd.state() == QProcess::Running)
            return QString();
        const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
        if (cupsd.isEmpty())
            return QStringLiteral("cupsd is not installed (scripts/install-deps.sh installs it)");
        if (!QFileInfo(QString::fromLatin1(Ppd)).isReadable())
            return QStringLiteral("the PDF printer is not installed (scripts/install-deps.sh installs it)");
        // cups-pdf hands each file to the job's owner, which only a scheduler run as root may
        // do; under any other user the queue prints to nothing, which still takes or refuses jobs.
        m_makesFiles = geteuid() == 0;
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder for the print scheduler");

        // Filters run as the scheduler's own user and need to reach the folder.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        const QDir d(m_dir.path());
        for (const char *sub : {"spool", "cache", "state", "log", "tmp"})
            d.mkpath(QString::fromLatin1(sub));
        chmod(QFile::encodeName(d.filePath(QStringLiteral("tmp"))).constData(), 01777);
        write(QStringLiteral("cupsd.conf"),
              QStringLiteral("LogLevel debug\nListen %1\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                             "PageLogFormat %j %P %C %{print-quality} %{Resolution}\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                  .arg(socketPath()));
        write(QStringLiteral("cups-files.conf"),
              QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                             "TempDir %1/tmp\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                             "PageLog %1/log/page_log\n%2")
                  .arg(m_dir.path(), m_makesFiles ? QString() : QStringLiteral("FileDevice Yes\n")));

        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        // The scheduler ends with the test, even when the test dies.
        m_cupsd.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_cupsd.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), d.filePath(QStringLiteral("cupsd.conf")),
                              QStringLiteral("-s"), d.filePath(QStringLiteral("cups-files.conf"))});
        if (!m_cupsd.waitForStarted())
            return QStringLiteral("cupsd did not start: %1").arg(m_cupsd.errorString());
        if (!QTest::qWaitFor([&] { return QFileInfo::exists(socketPath()) || m_cupsd.state() != QProcess::Running; },
                             20000)
            || m_cupsd.state() != QProcess::Running)
            return QStringLiteral("cupsd did not start: %1 %2")
                .arg(QString::fromLocal8Bit(m_cupsd.readAll()), errorLog());

        QString why = admin(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QString::fromLatin1(Queue),
                                                         QStringLiteral("-E"), QStringLiteral("-v"),
                                                         m_makesFiles ? QStringLiteral("cups-pdf:/")
                                                                      : QStringLiteral("file:///dev/null"),
                                                         QStringLiteral("-P"),
                                                         QString::fromLatin1(Ppd)});
        if (why.isEmpty())
            why = admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QString::fromLatin1(Queue)});
        return why;
    }

    void stop()
    {
        if (m_cupsd.state() == QProcess::NotRunning)
            return;
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished();
        }
    }

    // Runs one of the print system's administration commands on this scheduler; empty when
    // it worked, else what it said.
    QString admin(const QString &command, const QStringList &args) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), socketPath());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        const QString exe = QStandardPaths::findExecutable(command, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
        p.start(exe.isEmpty() ? command : exe, args);
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QStringLiteral("%1 failed: %2").arg(command, QString::fromLocal8Bit(p.readAll()));
        return QString();
    }

    // The jobs that have ended, in the order they ended.
    QList<Job> finishedJobs() const
    {
        QFile f(m_dir.filePath(QStringLiteral("log/page_log")));
        QList<Job> jobs;
        if (!f.open(QIODevice::ReadOnly))
            return jobs;
        static const QRegularExpression line(QStringLiteral("^(\\d+) total (\\d+) (\\S+) (\\S+)$"));
        for (const QByteArray &raw : f.readAll().split('\n')) {
            const QRegularExpressionMatch m = line.match(QString::fromUtf8(raw).trimmed());
            if (m.hasMatch())
                jobs << Job{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3), m.captured(4)};
        }
        return jobs;
    }

    // Where cups-pdf puts the file of a job of this user: "PDF" in the home folder.
    static QString outputFolder()
    {
        const passwd *pw = getpwuid(getuid());
        return QDir(QFile::decodeName(pw ? pw->pw_dir : "/root")).filePath(QStringLiteral("PDF"));
    }
    // The file cups-pdf wrote for a job, not older than `since` (job numbers start again with
    // every scheduler).
    static QString outputFile(int job, const QDateTime &since)
    {
        const QDir out(outputFolder());
        const QFileInfoList files = out.entryInfoList({QStringLiteral("*job_%1.pdf").arg(job)}, QDir::Files, QDir::Time);
        for (const QFileInfo &f : files)
            if (f.lastModified() >= since)
                return f.filePath();
        return QString();
    }

    QString errorLog() const
    {
        QFile f(m_dir.filePath(QStringLiteral("log/error_log")));
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray all = f.readAll();
        return QString::fromLocal8Bit(all.right(2000));
    }

private:
    static constexpr const char *Ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

    void write(const QString &name, const QString &text) const
    {
        QFile f(m_dir.filePath(name));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(text.toUtf8());
    }

    QTemporaryDir m_dir;
    QProcess m_cupsd;
    bool m_makesFiles = false;
};

} // namespace quillon::test
