#include "tests/support/system/fault_sweep.h"

#include "tests/support/system/sheet.h"
#include "tests/support/ui/drive.h"

#include <algorithm>

using namespace standin;

namespace {

using Log = std::vector<std::string>;

struct ObjectState {
    bool operator==(const ObjectState&) const = default;

    std::vector<Figure> figures;
    std::optional<Placement> placement;
    std::optional<LibraryData> data;
};

using ObjectStates = std::vector<ObjectState>;

class Sweep {
public:
    explicit Sweep(const Flow& flow) : m_flow(flow) {}

    void Run(Shard shard)
    {
        // What happens only on first use is not part of the rehearsal.
        RunUndisturbed();
        m_expected = RunUndisturbed();
        const Log rehearsal = m_log;
        ASSERT_GT(std::ssize(rehearsal), shard.index);

        for (int nth = shard.index + 1; nth <= std::ssize(rehearsal); nth += shard.count) {
            SCOPED_TRACE("call " + std::to_string(nth) + ", " + rehearsal[nth - 1]);
            Try(nth);
            ASSERT_TRUE(std::ssize(m_log) >= nth && std::equal(m_log.begin(), m_log.begin() + nth, rehearsal.begin()))
                << "the try before this one has changed the way that the flow takes";
            if (m_flow.next) {
                m_flow.next();
                ExpectNoHarm();
            } else {
                EXPECT_TRUE(RunUndisturbed() == m_expected) << "the next run gives another result";
            }
        }
        EXPECT_TRUE(RunUndisturbed() == m_expected) << "the last run gives another result";
    }

private:
    ObjectStates RunUndisturbed()
    {
        m_flow.prepare();
        const int held = LiveInterfaces();
        RunLogged();
        m_interfacesKept = LiveInterfaces() - held;
        const ObjectStates result = OwnStates();
        m_flow.check();
        ExpectNoHarm();
        return result;
    }

    void Try(int nth)
    {
        m_flow.prepare();
        const ObjectStates before = OwnStates();
        const int held = LiveInterfaces();
        FailCall(nth);
        RunLogged();

        const ObjectStates after = OwnStates();
        EXPECT_THAT(after.size(), testing::AnyOf(before.size(), m_expected.size()));
        if (!m_flow.excused(LastFailedCall())) {
            for (const ObjectState& object : after) {
                EXPECT_TRUE(std::ranges::count(before, object) + std::ranges::count(m_expected, object) > 0)
                    << "an object is neither as it was nor as it should become";
            }
        }
        m_flow.check();
        EXPECT_FALSE(IsApplicationQuiet() && LastFailedCall().find("Quiet") == std::string::npos);
        EXPECT_LE(LiveInterfaces() - held, m_interfacesKept);
        ExpectNoHarm();
        ResetCalls();
    }

    void RunLogged()
    {
        StartCallLog();
        m_flow.run();
        m_log = TakeCallLog();
        StopFailing();
        DiscardEvents();
    }

    std::vector<HostRef> OwnObjects() const
    {
        std::vector<HostRef> objects = SheetObjects(ObjectType::All, m_others.document);
        std::erase_if(objects, [&](HostRef object) { return std::ranges::count(m_others.objects, object) > 0; });
        return objects;
    }

    ObjectStates OwnStates() const
    {
        ObjectStates states;
        for (const HostRef object : OwnObjects())
            states.push_back({Figures(object), PlacementOf(object), DataOf(object)});
        return states;
    }

    void ExpectNoHarm() const
    {
        EXPECT_THAT(LeftOpen(), testing::IsEmpty());
        EXPECT_EQ(CurrentDocument(), m_others.document);
        for (const HostRef object : OwnObjects())
            Delete(object);
        // An entry that the host refused to bind stays in the document by itself.
        SheetState now = SheetState::Now();
        std::erase_if(now.specification, [](const SpecEntry& entry) { return entry.object == 0; });
        EXPECT_TRUE(now == m_others) << "the other objects have changed";
    }

    const Flow& m_flow;
    const SheetState m_others = SheetState::Now();
    ObjectStates m_expected;
    Log m_log;
    /// By an undisturbed run.
    int m_interfacesKept = 0;
};

} // namespace

void SweepHostCalls(const Flow& flow, Shard shard)
{
    Sweep(flow).Run(shard);
}

void ConfirmAll()
{
    for (auto open = driver::OpenWindows(); !open.empty(); open = driver::OpenWindows()) {
        const HWND window = open.front().Handle();
        const HWND ok = GetDlgItem(window, IDOK);
        driver::Window(IsWindowEnabled(ok) ? ok : GetDlgItem(window, IDCANCEL)).Click();
    }
}
