#include "Clipboard/ClipboardPasteTargetResolver.hpp"
#include "PasteDesk.hpp"
#include "Platform/Sim/SimApplicationProcess.hpp"
#include "Support/AppIdentity.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using testing::runningApplication;
using testing::SimPasteTargets;

constexpr const char* kEditor = "com.example.editor";
constexpr const char* kBrowser = "com.example.browser";
constexpr const char* kAgent = "com.example.menu-extra";

struct ResolverDesk {
    ResolverDesk() {
        for (const char* bundle : {kEditor, kBrowser, kAgent, kBundleIdentifier.data()}) {
            applications.activate(bundle);
        }
        applications.find(kAgent)->regularActivationPolicy = false;
        ownProcess.setProcessIdentifier(applications.find(std::string(kBundleIdentifier))->processIdentifier);
    }

    RunningApplication application(const std::string& bundle) { return runningApplication(*applications.find(bundle)); }
    void quit(const std::string& bundle) {
        std::erase_if(applications.running,
                      [&](const SimApplication& running) { return running.bundleIdentifier == bundle; });
    }

    SimApplications applications;
    SimApplicationProcess ownProcess;
    SimPasteTargets targets{applications};
    ClipboardPasteTargetResolver resolver{targets, ownProcess};
};

TEST(ClipboardPasteTargetResolver, PicksTheFirstEligibleCandidateAndRemembersIt) {
    const std::string own(kBundleIdentifier);
    const struct {
        const char* name;
        std::optional<std::string> remembered;
        std::optional<std::string> accessibilityFocus;  // none: unreadable
        std::string frontmost;
        std::optional<std::string> quits;
        std::optional<std::string> expected;
    } cases[] = {
        {"the Accessibility focus first", kBrowser, kEditor, own, std::nullopt, kEditor},
        {"the frontmost when the focus is this program", kBrowser, own, kEditor, std::nullopt, kEditor},
        {"the frontmost when the focus cannot be read", kBrowser, std::nullopt, kEditor, std::nullopt, kEditor},
        {"the remembered one when both are this program", kBrowser, own, own, std::nullopt, kBrowser},
        {"the remembered one over a menu-bar extra", kBrowser, kAgent, kAgent, std::nullopt, kBrowser},
        {"not the remembered one once it has quit", kBrowser, own, own, kBrowser, std::nullopt},
        {"none with nothing remembered", std::nullopt, own, own, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        ResolverDesk desk;
        if (c.remembered) {
            desk.resolver.remember(desk.application(*c.remembered));
        }
        desk.targets.accessibilityReadable = c.accessibilityFocus.has_value();
        desk.targets.accessibilityFocus = c.accessibilityFocus;
        desk.applications.activate(c.frontmost);
        const std::optional<RunningApplication> rememberedBefore = desk.resolver.lastExternalApplication();
        if (c.quits) {
            desk.quit(*c.quits);
        }

        const std::optional<RunningApplication> target = desk.resolver.resolveTarget();

        EXPECT_EQ(target ? target->bundleIdentifier : std::nullopt, c.expected) << c.name;
        EXPECT_EQ(desk.resolver.lastExternalApplication(), target ? target : rememberedBefore) << c.name;
    }
}

TEST(ClipboardPasteTargetResolver, EligibleIsARunningOrdinaryApplicationOtherThanThisProgram) {
    ResolverDesk desk;
    const RunningApplication editor = desk.application(kEditor);
    const ProcessId ownPid = desk.ownProcess.processIdentifier();
    const struct {
        const char* name;
        std::optional<RunningApplication> application;
        std::optional<std::string> ownBundle;
        bool expected;
    } cases[] = {
        {"an ordinary application", editor, std::string(kBundleIdentifier), true},
        {"none", std::nullopt, std::string(kBundleIdentifier), false},
        {"this process under another bundle", RunningApplication{ownPid, kEditor}, std::string(kBundleIdentifier),
         false},
        {"this program's bundle in another process",
         RunningApplication{editor.processIdentifier, std::string(kBundleIdentifier)}, std::string(kBundleIdentifier),
         false},
        {"a menu-bar extra", desk.application(kAgent), std::string(kBundleIdentifier), false},
        {"a process that has ended", RunningApplication{99999, kEditor}, std::string(kBundleIdentifier), false},
        {"no bundle, while this program has one", RunningApplication{editor.processIdentifier, std::nullopt},
         std::string(kBundleIdentifier), true},
        // Two missing identifiers count as the same program.
        {"no bundle on either side", RunningApplication{editor.processIdentifier, std::nullopt}, std::nullopt, false},
    };
    for (const auto& c : cases) {
        desk.ownProcess.setBundleIdentifier(c.ownBundle);
        EXPECT_EQ(desk.resolver.isEligibleTarget(c.application), c.expected) << c.name;
    }
}

TEST(ClipboardPasteTargetResolver, RemembersOnlyEligibleApplications) {
    ResolverDesk desk;
    desk.resolver.remember(desk.application(kEditor));
    desk.resolver.remember(desk.application(kAgent));
    desk.resolver.remember(desk.application(std::string(kBundleIdentifier)));
    EXPECT_EQ(desk.resolver.lastExternalApplication(), desk.application(kEditor));
}

}  // namespace
}  // namespace orv
