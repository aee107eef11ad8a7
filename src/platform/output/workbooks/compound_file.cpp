/*
 * Wraps one stream of bytes in a compound file, a container laid out like a small disk. Plan first
 * works out where each part lies, and the writers then follow that order: header, stream,
 * directory, allocation table, index sectors. Sectors are numbered from the end of the header, so
 * each part must fill whole sectors or the numbers after it would be wrong.
 */
#include "platform/output/workbooks/compound_file.h"

#include "platform/output/workbooks/little_endian.h"

#include <algorithm>

namespace nb::output {
namespace {

constexpr int sectorShift = 9;
constexpr int smallSectorShift = 6;
constexpr int sectorSize = 1 << sectorShift;
constexpr int linksPerSector = sectorSize / 4;
/// The header lists this many sectors of the allocation table; index sectors list the others.
constexpr int listedInHeader = 109;
// The last place in an index sector holds the link to the next one, which leaves 127.
constexpr int listedPerIndexSector = linksPerSector - 1;
/// A shorter stream would have to go into small sectors, so it is padded instead.
constexpr int shortestStream = 4096;

/// Links with a meaning of their own.
enum Link { None = -1, EndOfChain = -2, TableSector = -3, IndexSector = -4 };

enum class EntryType { Unused = 0, Stream = 2, Root = 5 };

int sectorsFor(qsizetype items, int perSector) {
    // Rounds up: 1000 bytes in sectors of 512 give 2, and no items give 0.
    return static_cast<int>((items + perSector - 1) / perSector);
}

/// Where things lie: the stream, one sector of directory, the allocation table, and its index.
struct Plan {
    // The stream takes sectors 0 and up, so its sector count is also the directory's number: 8 for
    // 4096 bytes.
    explicit Plan(qsizetype streamSize) : directory(sectorsFor(streamSize, sectorSize)) {
        // The table covers its own sectors too.
        while (tableCount * linksPerSector < firstIndex() + indexCount) {
            // With the directory at 8, one table sector makes 10 sectors, well within its 128
            // links. Beyond 109 table sectors the index grows too, so it is counted anew each
            // time.
            ++tableCount;
            indexCount = sectorsFor(std::max(0, tableCount - listedInHeader), listedPerIndexSector);
        }
    }

    int firstTable() const { return directory + 1; }
    int firstIndex() const { return firstTable() + tableCount; }

    int linkOf(int sector) const {
        if (sector < directory - 1)
            return sector + 1;
        // Covers both the stream's last sector and the directory, a chain of one sector.
        if (sector <= directory)
            return EndOfChain;
        if (sector < firstIndex())
            return TableSector;
        return sector < firstIndex() + indexCount ? IndexSector : None;
    }

    int directory;
    int tableCount = 0;
    int indexCount = 0;
};

void listTableSectors(LittleEndian& out, const Plan& plan, int first, int count) {
    for (int n = first; n < first + count; ++n)
        out.u32(n < plan.tableCount ? plan.firstTable() + n : None);
}

void writeHeader(LittleEndian& out, const Plan& plan) {
    constexpr int minorVersion = 0x3E, majorVersion = 3, byteOrderMark = 0xFFFE;
    constexpr int classIdSize = 16, reservedSize = 10;
    out.raw(QByteArray::fromHex("D0CF11E0A1B11AE1")).zeros(classIdSize);
    out.u16(minorVersion).u16(majorVersion).u16(byteOrderMark);
    out.u16(sectorShift).u16(smallSectorShift).zeros(reservedSize);
    out.u32(plan.tableCount).u32(plan.directory).u32(0).u32(shortestStream);
    out.u32(EndOfChain).u32(0); // There are no small sectors.
    out.u32(plan.indexCount > 0 ? plan.firstIndex() : EndOfChain).u32(plan.indexCount);
    // These 109 numbers of 4 bytes follow 76 bytes and complete the header's 512.
    listTableSectors(out, plan, 0, listedInHeader);
}

void writeEntry(LittleEndian& out, EntryType type, const QString& name, int child, int start,
                qsizetype size) {
    constexpr int nameSize = 64, classStateAndTimesSize = 36;
    const bool isUsed = type != EntryType::Unused;
    const bool isBlackNode = isUsed;
    for (const QChar letter : name)
        out.u16(letter.unicode());
    // The size counts a closing zero, so "Root Entry" gives 22. A name may have at most 31 letters
    // to leave room for it.
    out.zeros(nameSize - 2 * name.size()).u16(isUsed ? 2 * (name.size() + 1) : 0);
    out.u8(static_cast<int>(type)).u8(isBlackNode).u32(None).u32(None).u32(child);
    out.zeros(classStateAndTimesSize).u32(start).u32(size).u32(0);
}

void writeDirectory(LittleEndian& out, const QString& streamName, qsizetype streamSize) {
    constexpr int streamEntry = 1;
    writeEntry(out, EntryType::Root, "Root Entry", streamEntry, EndOfChain, 0);
    writeEntry(out, EntryType::Stream, streamName, None, 0, streamSize);
    // An entry takes 128 bytes, so two unused ones fill the sector. The test works on the whole
    // output because all before the directory fills whole sectors.
    while (out.size() % sectorSize != 0)
        writeEntry(out, EntryType::Unused, {}, None, 0, 0);
}

} // namespace

QByteArray compoundFile(const QString& streamName, QByteArray stream) {
    const qsizetype sectors = sectorsFor(std::max<qsizetype>(stream.size(), shortestStream), sectorSize);
    // The padded length is also the one recorded: 1000 bytes become 4096, and 5000 become 5120.
    stream.resize(sectors * sectorSize, '\0');
    const Plan plan(stream.size());

    LittleEndian out;
    writeHeader(out, plan);
    out.raw(stream);
    writeDirectory(out, streamName, stream.size());
    // Runs to the end of the last table sector; places beyond the file's sectors get None.
    for (int sector = 0; sector < plan.tableCount * linksPerSector; ++sector)
        out.u32(plan.linkOf(sector));
    for (int n = 0; n < plan.indexCount; ++n) {
        listTableSectors(out, plan, listedInHeader + n * listedPerIndexSector, listedPerIndexSector);
        out.u32(n + 1 < plan.indexCount ? plan.firstIndex() + n + 1 : EndOfChain);
    }
    return out.bytes();
}

} // namespace nb::output
