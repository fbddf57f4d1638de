#include "objmodel/record/hot_point.h"

CArchive& operator<<(CArchive& archive, const cHotPoint& hotPoint)
{
    archive << hotPoint.point << static_cast<std::int32_t>(hotPoint.type) << hotPoint.name << hotPoint.pairKey;
    archive.WriteCount(hotPoint.numbers.size());
    for (const double number : hotPoint.numbers)
        archive << number;
    return archive;
}

CArchive& operator>>(CArchive& archive, cHotPoint& hotPoint)
{
    archive >> hotPoint.point;
    hotPoint.type = static_cast<HotPointType>(archive.Read<std::int32_t>());
    archive >> hotPoint.name >> hotPoint.pairKey;
    hotPoint.numbers.resize(archive.ReadCount(sizeof(double)));
    for (double& number : hotPoint.numbers)
        archive >> number;
    return archive;
}
