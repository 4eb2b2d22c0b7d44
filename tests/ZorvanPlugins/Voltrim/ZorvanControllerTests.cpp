/*
 * Checks the order in which the controller starts modules and when it counts as finished. The
 * Loader fixture empties the registry, attaches hand-driven modules and then creates the
 * controller. A started module only leaves its callback in ready, and Finish calls it, so each
 * test decides when dependents may go on. Modules must be attached before Load. The final test
 * uses the real registry and compares it with what the modules say of themselves.
 */
#include <map>

#include <gmock/gmock.h>

#include "App/Modules.h"
#include "Engine/Json/JsonFields.h"
#include "Support/EngineTest.h"
#include "Support/TracedTest.h"
#include "ZorvanPlugins/BasicTools/SmallModules.h"
#include "ZorvanPlugins/Voltrim/ZorvanController.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {
namespace {

using testing::ElementsAre;

/// Modules that report ready only when the test tells them to.
class Loader : public TracedTest {
protected:
    // Initialize only records the start and keeps the callback, so the module stays unready until
    // Finish.
    struct Manual : ZorvanInitializer {
        Manual(Loader& test, ZorvanLinker link) : test(test), link(std::move(link)) {}

        ZorvanLinker Link() const override { return link; }
        void Initialize(const ZorvanInitParameters& parameters) override {
            test.started.push_back(link.ZorvanName);
            test.ready[link.ZorvanName] = parameters.Callback;
        }

        Loader& test;
        ZorvanLinker link;
    };

    Loader() { Registry().clear(); }

    // Returns the controller's own list and not a copy, so an assignment to it changes what the
    // controller reads.
    static std::vector<ZorvanLinker>& Registry() { return ZorvanController::mySettings()->Links; }

    void Attach(const ZorvanLinker& link) {
        ZorvanController::AttachInitialization(link.ZorvanName, std::make_shared<Manual>(*this, link));
    }

    void Load() {
        SceneObject::Create("Loader").Add<ZorvanController>();
        Frames(3);
    }

    // Throws if the module has not been started. The extra frame lets modules that waited for this
    // one start.
    void Finish(const std::string& name) {
        ready.at(name)();
        Frames(1);
    }

    std::vector<std::string> started;
    std::map<std::string, Action> ready;
};

TEST_F(Loader, StartsEachModuleWhenItsDependenciesAreReady) {
    // "Requireds" is a collective name: Last waits until the modules marked Required are ready,
    // here First and Second.
    Attach({.ZorvanName = "Last", .Dependencies = {"Requireds"}});
    // A dependency that no module bears does not hold the start back.
    Attach({.ZorvanName = "Second", .Required = true, .Dependencies = {"First", "Nobody has this name"}});
    Attach({.ZorvanName = "First", .Required = true});
    Load();
    EXPECT_THAT(started, ElementsAre("First"));

    Finish("First");
    Finish("First");
    EXPECT_THAT(started, ElementsAre("First", "Second"));
    EXPECT_FALSE(ZorvanController::ZorvanFinished);

    Finish("Second");
    EXPECT_THAT(started, ElementsAre("First", "Second", "Last"));
    EXPECT_THAT(ZorvanController::ZorvansReady, ElementsAre("First", "Second"));
    // Last has started but not reported. It is not required, so loading counts as finished without
    // it.
    EXPECT_TRUE(ZorvanController::ZorvanFinished);
    EXPECT_THAT(Errors(), testing::IsEmpty()) << "a second report of one module counts for nothing";
}

TEST_F(Loader, TheRegistryHoldsOverWhatAModuleSaysOfItself) {
    // An entry listed here overrules the link its module brings: Off stays inactive, and Freed
    // needs no dependency although it names one below.
    Registry() = {{.ZorvanName = "Off", .Active = false, .Required = true},
                  {.ZorvanName = "Unbound", .Required = true, .Dependencies = {"Off"}},
                  {.ZorvanName = "Freed"}};
    Attach({.ZorvanName = "Off"});
    Attach({.ZorvanName = "Freed", .Dependencies = {"Off"}});
    // Stuck is not listed, so its own link applies, and it waits in vain for the inactive Off.
    Attach({.ZorvanName = "Stuck", .Dependencies = {"Off"}});
    Load();

    EXPECT_THAT(started, ElementsAre("Freed"));
    // An entry without an initializer has nothing to run and becomes ready by itself, even though
    // it names Off. Off is inactive, so its Required flag does not hold up the finish.
    EXPECT_THAT(ZorvanController::ZorvansReady, ElementsAre("Unbound"));
    EXPECT_TRUE(ZorvanController::ZorvanFinished);
}

TEST_F(Loader, TwoEntriesOfOneNameAreReported) {
    Registry() = {{.ZorvanName = "Twin", .Required = true}, {.ZorvanName = "Twin"}};
    Load();
    EXPECT_THAT(ZorvanController::ZorvansReady, ElementsAre("Twin"));
    EXPECT_THAT(Errors(), ElementsAre(testing::HasSubstr("Another Zorvan Twin is already initialized!")));
}

using ShippedRegistry = EngineTest;

TEST_F(ShippedRegistry, ListsEveryModuleAsTheModuleDescribesItself) {
    const std::vector<ZorvanLinker>& links = ZorvanController::mySettings()->Links;
    const std::size_t listed = links.size();
    AttachModules();
    // A module without an entry is appended when attached, so growth reveals a gap, and the last
    // link names it.
    EXPECT_EQ(links.size(), listed) << "the registry lacks " << links.back().ZorvanName;

    for (ZorvanLinker link : links) {
        const bool staysUnbound = link.ZorvanName == ZorvanTest::Name;
        ASSERT_NE(link.Initializer != nullptr, staysUnbound) << link.ZorvanName;
        ZorvanLinker builtIn = staysUnbound ? ZorvanTest().Link() : link.Initializer->Link();
        // updatedAt belongs to the registry entry alone, so it is copied over to keep it out of
        // the comparison.
        builtIn.updatedAt = link.updatedAt;
        EXPECT_EQ(ToJson(builtIn), ToJson(link));
    }
}

}  // namespace
}  // namespace zorvan
