/*
 * Runs one Monkey per seed; each starts a game on a device drawn from its dice, takes random steps
 * and at the end looks for the way home. A round fails by a Finding, thrown by a check or by
 * CheckForFault once the log handler has noted a fault. Where damage excuses a failed check, the
 * round is blocked instead: it stops early and still counts as passed. Coverage is shared by the
 * rounds and printed after the last.
 */
#include "monkey/monkey.h"

#include <fmt/format.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <span>

#include "engine/platform/log.h"
#include "engine/render/frame_list.h"
#include "instance/game_instance.h"
#include "monkey/inspector.h"

namespace quarn {
namespace {

/// Monday 2027-01-04, 09:00.
constexpr std::int64_t firstDay = 1799053200;

/// Aborts unless it is called again in time. It counts the processor's seconds, so a busy machine does not set it off.
void WindWatchdog() {
    std::signal(SIGPROF, [](int) {
        // A signal handler may call only async-signal-safe functions, which write and abort are
        // and fmt::print is not.
        constexpr std::string_view text = "The game hangs.\n";
        [[maybe_unused]] const auto written = write(STDERR_FILENO, text.data(), text.size());
        std::abort();
    });
    // The interval stays zero, so the timer fires once. Setting it again replaces whatever was
    // left of the 120 seconds.
    const itimerval limit{.it_value = {.tv_sec = 120}};
    setitimer(ITIMER_PROF, &limit, nullptr);
}

PlayerOptions DeviceOf(const MonkeyOptions& options, std::uint64_t seed, Dice& dice) {
    constexpr const char* backEnds[] = {"sql", "document", "web"};
    constexpr const char* platforms[] = {"android", "android", "android", "ios", "ios", "desktop"};
    const Vec2 sizes[] = {{1280, 720}, {1280, 720}, {1024, 768}, {2400, 1080}};

    PlayerOptions device{options, dice.Pick(sizes)};
    device.now = firstDay + dice.Range(0, 7 * 86'400);
    // try_emplace keeps a value that the options already hold. The dice are rolled all the same,
    // so fixing the platform does not shift the choices that follow.
    device.values.try_emplace("platform", dice.Pick(platforms));
    device.values.try_emplace("language", dice.OneIn(4) ? "KOR" : "ENG");
    // Damaged answers need the web back end, other damage takes turns between the first two, and
    // an undamaged round uses all three. Seed 5 gives "web" without damage (5 % 3 = 2) and
    // "document" with a damaged save (5 % 2 = 1).
    device.values.try_emplace("backend", options.damage == Damage::Answers ? "web"
                                         : options.damage == Damage::None  ? backEnds[seed % 3]
                                                                           : backEnds[seed % 2]);
    return device;
}

class Monkey : Tracked {
public:
    Monkey(const MonkeyOptions& options, std::uint64_t seed, Coverage& coverage)
        : options(options),
          dice(seed),
          device(DeviceOf(options, seed, dice)),
          round(device, options.damage, dice),
          coverage(coverage),
          hands(dice, coverage) {
        hands.isTracing = options.isTracing;
        fmt::print("Round {}: {} on {}\n", seed, device.values["backend"], device.values["platform"]);
        std::fflush(stdout);
        // The handler only takes notes; CheckForFault throws later, from the monkey's own code and
        // not from inside the game's logging. The first fault is kept, but the latest error.
        Log::Written().Add(this, [this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error && !text.ends_with(GameServiceErrorCode::UNKNOW))
                lastError = text.substr(0, text.find('\n'));
            // Content that loads may still be wired wrongly, and the fault's log line is then the clear error.
            if (level == LogLevel::Fault && this->options.damage != Damage::Content && fault.empty())
                fault = text;
        });
    }

    bool Play() {
        try {
            Begin();
            for (int input = 0; input < options.inputs && !isBlocked; ++input)
                Step();
            if (!isBlocked)
                Inspect();
        } catch (const Finding& finding) {
            round.SetUnreliable(false);
            // last() must not ask for more than the span holds, hence the min for a short log. In
            // the print below, the precision applies to each joined line, so one long typed text
            // cannot flood the report.
            const auto last = std::span(hands.log).last(std::min<std::size_t>(hands.log.size(), 30));
            fmt::print("  FINDING: {}\n  after:\n    {:.150}\n  on the screen: {:.80}\n", finding.what(),
                       fmt::join(last, "\n    "),
                       fmt::join(round.IsRunning() ? ReadableTexts() : std::vector<std::string>(), " | "));
            return false;
        }
        return true;
    }

private:
    bool DamagesFiles() const {
        return options.damage == Damage::Save || options.damage == Damage::Preferences ||
               options.damage == Damage::Content;
    }

    void Start() {
        hands.Note("# restart");
        WindWatchdog();
        // The watchdog is wound just before, so a start has the full time to itself. Watch comes
        // after, as it reads the world that is running.
        round.Start();
        coverage.Watch();
    }

    void Begin() {
        Start();
        if (!dice.OneIn(3))
            round.MakeRich();
        if (!DamagesFiles())
            return;

        // Content can be harmed at once. A save or preferences must first be filled by play, so
        // half a round's inputs come before the damage.
        if (options.damage != Damage::Content) {
            Inspector(round.Player(), hands).CheckWayHome();
            // So that there is something in the files.
            for (int input = 0; input < options.inputs / 2; ++input)
                Step();
        }
        fmt::print("  damaged {}\n", round.DamageFiles());
        std::fflush(stdout);
        // Set before the game starts again and is inspected, or Check would report a refused save
        // as a finding.
        isDamaged = true;
        Start();
        Inspect();
    }

    void Step() {
        WindWatchdog();
        if (World::Current().HasFailedToLoad())
            throw Finding("a scene cannot be loaded");
        // A game that has quit is started again, and now and then one that is still running.
        if (Platform::Current().IsQuitting() || dice.OneIn(400))
            Start();
        if (dice.OneIn(25))
            round.SetUnreliable(dice.OneIn(2));

        hands.DoSomething(round.Player());
        if (dice.OneIn(4))
            frame.Build();
        if (dice.OneIn(100))
            hands.Run(round.Player(), "shot " + pictures.path + "/frame.png");
        Inspector inspector(round.Player(), hands);
        // Called directly and not through Check, so no damage excuses an overlay that stays up.
        inspector.CheckOverlay();
        if (dice.OneIn(20))
            Check(&Inspector::CheckBattleGoesOn);
        if (dice.OneIn(120))
            Inspect();
        CheckForFault();
    }

    void Inspect() {
        // Switched off first, so that it cannot be what bars the way home.
        round.SetUnreliable(false);
        // The game has told the player to make room and start again.
        if (options.damage == Damage::Disk && !GameInstance::GameService().SaveProblem().empty())
            Start();
        Check(&Inspector::CheckWayHome);
        CheckForFault();
    }

    /// Damaged content may have lost any button, and a damaged save may rightly be refused for good.
    void Check(void (Inspector::*check)()) {
        try {
            Inspector inspector(round.Player(), hands);
            (inspector.*check)();
        } catch (const Finding&) {
            // A fault in the log explains more than the missing button, so its Finding replaces
            // the caught one. With damaged content either check may then fail, with a damaged save
            // only the way home; anything else is thrown on.
            CheckForFault();
            const bool isRefused = options.damage == Damage::Save && check == &Inspector::CheckWayHome;
            if (!isDamaged || !(isRefused || options.damage == Damage::Content))
                throw;
            isBlocked = true;
            fmt::print("  blocked; the last error: {:.150}\n", lastError);
        }
    }

    void CheckForFault() const {
        if (!fault.empty())
            throw Finding("fault " + fault);
    }

    const MonkeyOptions& options;
    // Members are built in the order of declaration: `device` draws from `dice`, `round` takes
    // both, and `hands` draws from `dice` as well. Moving one above what it uses would read an
    // object that is not built yet.
    Dice dice;
    PlayerOptions device;
    Round round;
    Coverage& coverage;
    Hands hands;
    FrameList frame;
    const TempFolder pictures;
    // Never cleared, so after a fault the next CheckForFault throws.
    std::string fault;
    std::string lastError;
    bool isDamaged = false;
    bool isBlocked = false;
};

}  // namespace

int RunMonkey(const MonkeyOptions& options) {
    Coverage coverage;
    int findings = 0;
    for (int round = 0; round < options.rounds; ++round)
        findings += !Monkey(options, options.seed.value_or(1) + round, coverage).Play();
    coverage.Print();
    fmt::print("{} rounds of {} inputs, {} with a finding.\n", options.rounds, options.inputs, findings);
    return findings;
}

}  // namespace quarn
