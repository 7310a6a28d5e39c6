#include "VehicleClasses.h"

namespace {

QStringList tables(std::initializer_list<int> positions)
{
    QStringList list;
    for (int p : positions)
        list << ChapterTables().at(p);
    return list;
}

QList<VehicleClass> makeClasses()
{
    // Positions in ChapterTables(): 0..3 subject one's common chapters, 4 bus, 5 truck,
    // 6 subject-one motorcycle, 7..13 subject four's chapters, 14 subject-four motorcycle.
    const QStringList km1Common = tables({0, 1, 2, 3});
    const QStringList km4Common = tables({7, 8, 9, 10, 11, 12, 13});
    const QString km1Pic = QStringLiteral("tb_km1_pic");
    const QString km4Pic = QStringLiteral("tb_km4_pic");
    QList<VehicleClass> list;
    auto add = [&](VehicleClass c) {
        if (c.resetTables.isEmpty())
            c.resetTables = c.wrongTables;
        // As the exam views draw: true/false first, then single (and for subject four multiple) choice.
        if (c.paper.isEmpty())
            c.paper = c.subject == 1 ? QList<PaperPart>{{u'E', 40}, {u'C', 60}}
                                     : QList<PaperPart>{{u'E', 20}, {u'C', 20}, {u'D', 10}};
        list << c;
    };
    add({.code = 1,
         .subject = 1,
         .caption = QStringLiteral("小车（C1、C2、C3）"),
         .bankLine = QStringLiteral("当前题库：小车类（科目一）"),
         .examName = QStringLiteral("小车（科目一）"),
         .vehicle = QStringLiteral("小车"),
         .testView = QStringLiteral("vb_km1_1xiaoche"),
         .picTable = km1Pic,
         .chapters = {1, 2, 3, 4},
         .wrongTables = km1Common,
         .subjectOneClass = 1,
         .subjectFourClass = 6,
         .examQuestions = 100,
         .pointsPerRight = 1});
    add({.code = 2,
         .subject = 1,
         .caption = QStringLiteral("客车（A1、A3、B1）"),
         .bankLine = QStringLiteral("当前题库：客车类（科目一）"),
         .examName = QStringLiteral("客车（科目一）"),
         .vehicle = QStringLiteral("客车"),
         .testView = QStringLiteral("vb_km1_2keche"),
         .picTable = km1Pic,
         .chapters = {1, 2, 3, 4, 5},
         .wrongTables = km1Common + tables({4}),
         .subjectOneClass = 2,
         .subjectFourClass = 6,
         .examQuestions = 100,
         .pointsPerRight = 1});
    add({.code = 3,
         .subject = 1,
         .caption = QStringLiteral("货车（A2、B2）"),
         .bankLine = QStringLiteral("当前题库：货车类（科目一）"),
         .examName = QStringLiteral("货车（科目一）"),
         .vehicle = QStringLiteral("货车"),
         .testView = QStringLiteral("vb_km1_3huoche"),
         .picTable = km1Pic,
         .chapters = {1, 2, 3, 4, 6},
         .wrongTables = km1Common + tables({5}),
         .subjectOneClass = 3,
         .subjectFourClass = 6,
         .examQuestions = 100,
         .pointsPerRight = 1});
    add({.code = 4,
         .subject = 1,
         .caption = QStringLiteral("摩托车科目一专用试题"),
         .bankLine = QStringLiteral("当前题库：摩托车类（科目一）"),
         .examName = QStringLiteral("摩托车（科目一）"),
         .vehicle = QStringLiteral("摩托车"),
         .testView = QStringLiteral("vb_km1_4motuo"),
         .picTable = km1Pic,
         .chapters = {1},
         .wrongTables = km1Common + tables({6}),
         .subjectOneClass = 4,
         .subjectFourClass = 7,
         .examQuestions = 50,
         .pointsPerRight = 2,
         .examSeconds = kShortExamSeconds,
         .paper = {{u'E', 20}, {u'C', 30}}});
    add({.code = 5,
         .subject = 1,
         .caption = QStringLiteral("恢复驾驶资格"),
         .bankLine = QStringLiteral("当前题库：恢复驾驶资格类"),
         .examName = QStringLiteral("恢复驾驶资格（科目一）"),
         .vehicle = QStringLiteral("恢复驾驶资格"),
         .testView = QStringLiteral("vb_km1_5huifu"),
         .picTable = km1Pic,
         .chapters = {1, 2, 3},
         .wrongTables = km1Common,
         .subjectOneClass = 5,
         .subjectFourClass = 6,
         .examQuestions = 100,
         .pointsPerRight = 1});
    add({.code = 6,
         .subject = 4,
         .caption = QStringLiteral("安全文明驾驶常识（科目四）"),
         .bankLine = QStringLiteral("当前题库：安全文明驾驶常识类（科目四）"),
         .examName = QStringLiteral("安全文明驾驶常识（科目四）"),
         .vehicle = QStringLiteral("汽车"),
         .testView = QStringLiteral("vb_km4"),
         .picTable = km4Pic,
         .chapters = {1, 2, 3, 4, 5, 6, 7},
         .wrongTables = km4Common,
         .subjectOneClass = 1,
         .subjectFourClass = 6,
         .examQuestions = 50,
         .pointsPerRight = 2,
         .examSeconds = kShortExamSeconds});
    add({.code = 7,
         .subject = 4,
         .caption = QStringLiteral("摩托车科目四专用试题"),
         .bankLine = QStringLiteral("当前题库：摩托车类（科目四）"),
         .examName = QStringLiteral("摩托车（科目四）"),
         .vehicle = QStringLiteral("摩托车"),
         .testView = QStringLiteral("vb_km4_4motuo"),
         .picTable = km1Pic,
         .chapters = {1},
         .wrongTables = tables({14}),
         .resetTables = km4Common + tables({14}),
         .subjectOneClass = 4,
         .subjectFourClass = 7,
         .examQuestions = 50,
         .pointsPerRight = 2,
         .examSeconds = kShortExamSeconds});
    return list;
}

} // namespace

const QList<VehicleClass>& VehicleClasses()
{
    static const QList<VehicleClass> classes = makeClasses();
    return classes;
}

const VehicleClass* FindVehicleClass(int code)
{
    const QList<VehicleClass>& all = VehicleClasses();
    return code >= 1 && code <= all.size() ? &all[code - 1] : nullptr;
}

QString SubjectName(int subject)
{
    return subject == 4 ? QStringLiteral("科目四") : QStringLiteral("科目一");
}

QList<const VehicleClass*> ClassesOfSubject(int subject)
{
    QList<const VehicleClass*> list;
    for (const VehicleClass& c : VehicleClasses())
        if (c.subject == subject)
            list << &c;
    return list;
}

const QStringList& ChapterTables()
{
    static const QStringList tables = {
        QStringLiteral("tb_km1_chapter1"),       QStringLiteral("tb_km1_chapter2"),
        QStringLiteral("tb_km1_chapter3"),       QStringLiteral("tb_km1_chapter4"),
        QStringLiteral("tb_km1_chapter5_keche"), QStringLiteral("tb_km1_chapter6_huoche"),
        QStringLiteral("tb_km1_chapter7_motuo"), QStringLiteral("tb_km4_chapter1"),
        QStringLiteral("tb_km4_chapter2"),       QStringLiteral("tb_km4_chapter3"),
        QStringLiteral("tb_km4_chapter4"),       QStringLiteral("tb_km4_chapter5"),
        QStringLiteral("tb_km4_chapter6"),       QStringLiteral("tb_km4_chapter7"),
        QStringLiteral("tb_km4_chapter8_motuo")};
    return tables;
}

bool IsChapterTable(const QString& table)
{
    return ChapterTables().contains(table);
}

const QStringList& PictureTables()
{
    static const QStringList tables = {QStringLiteral("tb_km1_pic"), QStringLiteral("tb_km4_pic")};
    return tables;
}
