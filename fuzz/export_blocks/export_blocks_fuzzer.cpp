// export_blocks_fuzzer RUNS: the blocks of the exported interface. They need COM, which libFuzzer does not have, so
// sound blocks are damaged at random from a fixed seed. Whatever loads must survive being stored, and no block may
// cause an allocation out of proportion to its size.

#include "objmodel/values/com_variant.h"
#include "sdk/plotix.h"

#include <cstdio>
#include <random>

namespace {

using Block = std::vector<std::uint8_t>;

// This is the largest single request that operator new below grants, 1048576 bytes; a bigger one
// ends the program as a failure.
constexpr std::size_t kMaxAllocation = 1 << 20;

// All random choices draw from this one generator, so an added or removed draw changes the damage
// done in the runs after it.
std::mt19937 g_random(1);

[[noreturn]] void Fail(const char* what)
{
    std::printf("FAILED: %s\n", what);
    std::exit(1);
}

std::vector<ComVariant> SomeValues()
{
    std::vector<ComVariant> values = {2.5, L"Дверь", 7L, {}};
    VariantToComVariant(values.emplace_back(), 7);
    return values;
}

Block Stored(px::cExportStruct& record)
{
    CArchive archive;
    record.Serialize(archive);
    return archive.GetBytes();
}

// One call overwrites a byte, fills a run, inserts a run or erases a run. The block must not be
// empty, because the position is a remainder by its size.
void Damage(Block& block)
{
    constexpr std::uint8_t kEdges[] = {0, 1, VT_R8, VT_BSTR, VT_INT, 0x7F, 0x80, 0xFE, 0xFF};
    const auto at = block.begin() + g_random() % block.size();
    // The run is 1 to 8 bytes, cut at the end of the block: a draw of 6 at two bytes before the
    // end gives 2.
    const auto length = std::min<std::size_t>(1 + g_random() % 8, block.end() - at);
    const std::uint8_t byte = g_random() % 2 ? kEdges[g_random() % std::size(kEdges)] : g_random();
    switch (g_random() % 4) {
    case 0:
        *at = byte;
        break;
    case 1:
        std::fill_n(at, length, byte);
        break;
    case 2:
        block.insert(at, length, byte);
        break;
    default:
        block.erase(at, at + length);
    }
}

/// Gives the number of damaged blocks that loaded.
template <class Record>
int Fuzz(Record seed, int runs)
{
    const Block sound = Stored(seed);
    int loaded = 0;
    for (int run = 0; run < runs; ++run) {
        // Each run starts again from the sound block, so damage adds up only within a run, one to
        // three times.
        Block block = sound;
        for (int times = 1 + g_random() % 3; times > 0; --times)
            Damage(block);
        Record record, again;
        if (!record.Load(block.data(), block.size()))
            continue;
        ++loaded;
        const Block stored = Stored(record);
        // The damaged bytes themselves need not come back. What is compared is the first stored
        // form with the form stored after loading that one.
        if (!again.Load(stored.data(), stored.size()) || Stored(again) != stored)
            Fail("a record changed by being stored and loaded");
    }
    return loaded;
}

} // namespace

// This replaces the allocation of the whole program, so the containers inside the records are
// measured too.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    void* memory = size <= kMaxAllocation ? std::malloc(size) : nullptr;
    if (!memory)
        Fail("a small block caused a large allocation");
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 0;

    px::cUpdateGroup update;
    update.basePath = L"doors.edb";
    update.params = SomeValues();

    px::cEDBInfo info;
    info.condition = L"A5>1";
    info.tables = {{2, {{{SomeValues(), SomeValues()}, {{0, L"#1", L"plan"}}, L"path", L"name"}}}};

    px::cCreate3 create;
    create.basePaths = {L"a.vgl", L"b.vgl"};
    create.paramValues = {{L"0", 2.5}, {L"Марка", L"Д-1"}};
    create.namedValues = {{L"L", 900}};
    create.specRows = {{1, 2, 3, {{4, L"text"}}}};
    create.sections = {{L"ID", {{L"BASE_ID", L"doors"}}}};
    create.layerSwitches = {{1, 0}};
    create.aliasTexts = {{L"Area", L"1.9"}};

    // The division drops the remainder, so one is added: 100 runs give 34 for each record, 102 in
    // all.
    const int share = runs / 3 + 1;
    const int loaded = Fuzz(update, share) + Fuzz(info, share) + Fuzz(create, share);
    std::printf("Done %d runs; %d of the damaged blocks still loaded\n", 3 * share, loaded);
    // Success takes at least one loaded block, since otherwise the comparison in Fuzz never ran.
    return loaded > 0 && loaded < runs ? 0 : 1;
}
