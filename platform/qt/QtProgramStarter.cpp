#include "platform/qt/QtProgramStarter.h"

#include "platform/Failure.h"

#include <QProcess>
#include <QStringList>

#include <cerrno>
#include <unistd.h>

namespace tukan {

void QtProgramStarter::Start(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                             const std::filesystem::path& workingDirectory, WindowStyle) {
    // QProcess only says "failed to start"; the errno of the file itself is the better text.
    if (::access(program.c_str(), X_OK) != 0) throw Failure::FromErrno(errno);
    QProcess p;
    p.setProgram(QString::fromStdString(program.string()));
    QStringList args;
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    p.setArguments(args);
    p.setWorkingDirectory(QString::fromStdString(workingDirectory.string()));
    if (!p.startDetached()) {
        throw Failure(err::FileNotFound, p.errorString().toStdString());
    }
}

} // namespace tukan
