#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

namespace hanoi4::testing {

// Points the desktop's configuration and data folders at empty folders of their own for as long
// as it lives, so that nothing a test starts reads or writes the user's settings or kept game,
// nor those another test left. Qt keeps the folder it finds first, so this comes before anything
// reads a setting.
class PrivateConfigHome {
public:
    PrivateConfigHome() {
        qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (folder_.path() + QStringLiteral("/data")).toLocal8Bit());
    }

    [[nodiscard]] QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

}  // namespace hanoi4::testing
