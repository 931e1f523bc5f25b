// Starts the real program on Qt's PLATFORM and works it as a screen reader does, through the
// accessibility bus (AT-SPI) of the D-Bus session it runs in: finds both views of the board as
// texts, presses Start, reads the board once the run is over, then presses EXIT and expects
// status 0. Ends with 77 (skipped), saying why, when Qt has no such platform or the session has no
// accessibility bus.
// Usage: screen_reader_probe PLATFORM PROGRAM
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int skipped = 77;
constexpr int failed = 1;
// This one budget is used as the timeout of each bus call, as the polling limit of eventually, and
// as the wait for the program to end after EXIT.
constexpr int patienceMilliseconds = 20000;

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");

// An object on the accessibility bus.
struct Node {
    QString service;
    QString path;
};

int fail(const QString& why) {
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(why));
    return failed;
}

class Reader {
public:
    explicit Reader(QDBusConnection bus) : bus_(std::move(bus)) {}

    // Blocks for up to the patience. An error reply, a timeout and a reply with no arguments all
    // give nullopt, so callers cannot tell them apart. Only the reply's first argument is
    // returned.
    std::optional<QVariant> call(const Node& node, const QString& interface, const QString& method,
                                 const QVariantList& arguments = {}) const {
        QDBusMessage message =
            QDBusMessage::createMethodCall(node.service, node.path, interface, method);
        message.setArguments(arguments);
        const QDBusMessage reply = bus_.call(message, QDBus::Block, patienceMilliseconds);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return std::nullopt;
        }
        return reply.arguments().constFirst();
    }

    QString name(const Node& node) const {
        const auto value =
            call(node, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {accessibleInterface, QStringLiteral("Name")});
        // Properties.Get wraps the value in a D-Bus variant, so it is unwrapped twice. A failed
        // call gives an empty name, which matches none of the names looked for.
        return value ? value->value<QDBusVariant>().variant().toString() : QString();
    }

    QString role(const Node& node) const {
        const auto value = call(node, accessibleInterface, QStringLiteral("GetRoleName"));
        return value ? value->toString() : QString();
    }

    QStringList interfaces(const Node& node) const {
        const auto value = call(node, accessibleInterface, QStringLiteral("GetInterfaces"));
        return value ? value->toStringList() : QStringList();
    }

    std::vector<Node> children(const Node& node) const {
        std::vector<Node> found;
        const auto value = call(node, accessibleInterface, QStringLiteral("GetChildren"));
        if (!value) {
            return found;
        }
        // GetChildren replies with an array of (service, object path) structures, read one at a
        // time. A failed call gives no children, so collect stops descending there.
        const auto list = value->value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString service;
            QDBusObjectPath path;
            list.beginStructure();
            list >> service >> path;
            list.endStructure();
            found.push_back({service, path.path()});
        }
        list.endArray();
        return found;
    }

    // Every object under `root`, depth first, with `root` itself first.
    void collect(const Node& root, std::vector<Node>& all) const {
        // Each node costs one blocking GetChildren call, so collecting the whole tree takes a bus
        // round trip per object.
        all.push_back(root);
        for (const Node& child : children(root)) {
            collect(child, all);
        }
    }

    QString text(const Node& node) const {
        // In AT-SPI, the range 0 to -1 asks for the whole text, from its first character through
        // its end.
        const auto value =
            call(node, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"), {0, -1});
        return value ? value->toString() : QString();
    }

    bool press(const Node& node) const {
        // Action index 0 is the object's first action; success only means the call got a reply
        // with an argument.
        return call(node, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {0})
            .has_value();
    }

private:
    QDBusConnection bus_;
};

// Asks `check` again and again until it holds or the patience runs out.
template <class Check>
bool eventually(Check check) {
    // The deadline starts before the first check. The check runs at least once, with 50 ms sleeps
    // between tries, and false comes only after the patience has passed.
    const QDeadlineTimer deadline(patienceMilliseconds);
    while (!check()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

// Turns the session's screen reader on, as a screen reader does when it starts, and connects to
// the accessibility bus; empty when the session has none.
std::optional<Reader> turnScreenReaderOn() {
    const QString launcher = QStringLiteral("org.a11y.Bus");
    const QString path = QStringLiteral("/org/a11y/bus");
    QDBusMessage on = QDBusMessage::createMethodCall(
        launcher, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
    on.setArguments({QStringLiteral("org.a11y.Status"), QStringLiteral("ScreenReaderEnabled"),
                     QVariant::fromValue(QDBusVariant(true))});
    // GetAddress is asked first, and the Set is sent only inside the condition below. A failure of
    // either counts as no bus, but the printed reason is GetAddress's error message.
    const QDBusMessage address = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(launcher, path, launcher, QStringLiteral("GetAddress")));
    if (QDBusConnection::sessionBus().call(on).type() != QDBusMessage::ReplyMessage ||
        address.type() != QDBusMessage::ReplyMessage) {
        std::printf(
            "SKIPPED: the session has no accessibility bus (Debian package at-spi2-core): %s\n",
            qPrintable(address.errorMessage()));
        return std::nullopt;
    }
    // The reply's first argument is the address of the accessibility bus, a separate bus from the
    // session's; the connection is opened under the name "a11y".
    return Reader(QDBusConnection::connectToBus(address.arguments().constFirst().toString(),
                                                QStringLiteral("a11y")));
}

int probe(const Reader& reader, QProcess& program) {
    // The program's accessible objects, once it has told the registry of them.
    std::vector<Node> all;
    const bool found = eventually([&] {
        // Each try rebuilds the list from scratch, since the registry's applications appear while
        // the program starts.
        all.clear();
        for (const Node& application :
             reader.children({QStringLiteral("org.a11y.atspi.Registry"),
                              QStringLiteral("/org/a11y/atspi/accessible/root")})) {
            if (reader.name(application) == QLatin1String("hanoi4")) {
                reader.collect(application, all);
            }
        }
        // Tries stop once anything beyond the application object itself is found, or once the
        // program has ended; waitForFinished(0) only checks and does not block.
        return all.size() > 1 || program.waitForFinished(0);
    });
    // Checked before `found`, so a program that ended early reports its exit code instead of a
    // timeout.
    if (program.state() == QProcess::NotRunning) {
        return fail(QStringLiteral("the program ended with status %1 before it showed up on the "
                                   "accessibility bus")
                        .arg(program.exitCode()));
    }
    if (!found) {
        return fail(QStringLiteral("the program never showed up on the accessibility bus"));
    }
    // Scans every collected object with one Name call each, so each lookup is a full pass over the
    // tree.
    const auto named = [&](const char* name) {
        std::vector<Node> nodes;
        for (const Node& node : all) {
            if (reader.name(node) == QLatin1String(name)) {
                nodes.push_back(node);
            }
        }
        return nodes;
    };

    // The numbers and the picture: each a text that a reader can read.
    const std::vector<Node> boards = named("Board");
    // Exactly two boards must exist, and each must have the text role and offer the Text
    // interface.
    if (boards.size() != 2) {
        return fail(QStringLiteral("%1 objects named Board instead of 2").arg(boards.size()));
    }
    for (const Node& board : boards) {
        if (reader.role(board) != QLatin1String("text") ||
            !reader.interfaces(board).contains(QStringLiteral("org.a11y.atspi.Text"))) {
            return fail(QStringLiteral("a board is a %1 with the interfaces %2, not a text")
                            .arg(reader.role(board), reader.interfaces(board).join(", ")));
        }
    }
    const std::vector<Node> start = named("Start");
    const std::vector<Node> exit = named("EXIT");
    // Start and EXIT must each be unique; EXIT is found now, before the run changes anything, and
    // pressed only after the board is read.
    if (start.size() != 1 || exit.size() != 1 || !reader.press(start.front())) {
        return fail(QStringLiteral("Start could not be pressed"));
    }
    // The numbers are the board shown at start; the run has five discs.
    const QString end = QStringLiteral(" 0   0   0   5  \n\nThat is all.\n");
    // Polls the first board until its text ends with `end`; the text is read again for the failure
    // message.
    if (!eventually([&] { return reader.text(boards.front()).endsWith(end); })) {
        return fail(QStringLiteral("the board read \"%1\" instead of the end of a run")
                        .arg(reader.text(boards.front())));
    }
    std::printf("the board as a screen reader reads it:\n%s",
                qPrintable(reader.text(boards.front())));
    // The press must get a reply, and the program must then end within the patience.
    if (!reader.press(exit.front()) || !program.waitForFinished(patienceMilliseconds)) {
        return fail(QStringLiteral("EXIT did not end the program"));
    }
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) {
        return fail(QStringLiteral("the program ended with status %1").arg(program.exitCode()));
    }
    std::printf("EXIT, pressed by the screen reader, ended the program with status 0\n");
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("Usage: screen_reader_probe PLATFORM PROGRAM\n", stderr);
        return failed;
    }
    const QString platform = QString::fromLocal8Bit(argv[1]);
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                       QStringLiteral("/platforms"));
    // A platform counts as present when Qt's platforms plugin folder holds a file whose name
    // starts with "libq" followed by the platform name.
    if (plugins.entryList({QStringLiteral("libq%1*").arg(platform)}).isEmpty()) {
        std::printf("SKIPPED: Qt has no %s platform plugin here\n", qPrintable(platform));
        return skipped;
    }
    const std::optional<Reader> reader = turnScreenReaderOn();
    if (!reader) {
        return skipped;
    }
    QProcess program;
    // Forwarded channels let the program's own output appear in the probe's output.
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    // -platform makes the program use the same platform that was just found.
    program.start(QString::fromLocal8Bit(argv[2]), {QStringLiteral("-platform"), platform});
    if (!program.waitForStarted()) {
        return fail(QStringLiteral("the program could not start"));
    }
    const int status = probe(*reader, program);
    // After any failure, a program still running is killed and waited for, so the probe leaves
    // nothing behind.
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }
    return status;
}
