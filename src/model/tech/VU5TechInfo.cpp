/*
 * Builds the technology tree from its records and answers questions about it by id. The thousands
 * of an id choose the page, and the page is then searched for the id itself. Researched levels
 * live in the models on those pages, so initTechModels has to run before a level is set, and
 * running it again drops them. Two fixed tables link technologies to god equipment and to hero
 * awakenings.
 */
#include "model/tech/VU5TechInfo.h"

#include "app/ids/ItemIds.h"
#include "app/ids/JobIds.h"
#include "app/ids/UnitIds.h"
#include "tables/data/Lookup.h"
#include "tables/data/TechRecords.h"

namespace {

constexpr int IdsPerPage = 1000;

struct Awakening {
    int techId;
    int hero;
    int job;
};

constexpr Awakening awakenings[] = {
    {tech::AwakenDarkBlade, unit::LightBlade, job::DarkBlade},
    {tech::AwakenSkyKnight, unit::HolyKnight, job::SkyKnight},
    {tech::AwakenPlagueWalker, unit::WindWalker, job::PlagueWalker},
    {tech::AwakenEvilMageMaster, unit::SoulMage, job::EvilMageMaster},
    {tech::AwakenDwarfDestroyer, unit::DwarfCreater, job::DwarfDestroyer},
    {tech::AwakenNightApostle, unit::PhantomBlade, job::NightApostle},
};

constexpr IdValue formulaTechs[] = {
    {item::PrimalBlade, tech::FormulaPrimalBlade},   {item::Longinus, tech::FormulaLonginus},
    {item::LastStand, tech::FormulaLastStand},       {item::NetherFruit, tech::FormulaNetherFruit},
    {item::GlacierStaff, tech::FormulaGlacierStaff}, {item::AbyssGaze, tech::FormulaAbyssGaze},
    {item::RavenFeather, tech::FormulaRavenFeather}, {item::DragonRobe, tech::FormulaDragonRobe},
    {item::StarChaser, tech::FormulaStarChaser},     {item::MoonChaser, tech::FormulaMoonChaser},
};

VU5TechModel fromRecord(const TechRecord& record) {
    VU5TechModel model;
    model.id = record.id;
    model.row = record.row;
    model.column = record.column;
    model.name = record.name;
    model.description = record.description;
    // A single price and a maximum of 1 make each technology a one-step purchase.
    model.costList = {record.points};
    model.setMaxLevel(1);
    // A 0 marks an unused slot in the record, not a technology.
    for (int prerequisite : record.prerequisites)
        if (prerequisite != 0)
            model.prerequisiteList.push_back(prerequisite);
    return model;
}

template <class Pages>
auto* findTech(Pages& pages, int id) {
    // Id 3012 looks on page 3. Being a template, this serves const and mutable pages alike, so
    // getTechModel and setTechLevel share one search.
    auto* page = rowAt(pages, id / IdsPerPage);
    return page ? findRow(*page, &VU5TechModel::id, id) : nullptr;
}

} // namespace

void VU5TechInfo::initTechModels() {
    // Pointers handed out by getTechModel are invalid from here on.
    techPages = {};
    for (const TechRecord& record : techRecords()) {
        // Used as an index without a check, so ids in the records must stay below PageCount *
        // 1000.
        const int page = record.id / IdsPerPage;
        techPages[page].push_back(fromRecord(record));
        maxColumns[page] = std::max(maxColumns[page], record.column);
    }
}

const VU5TechModel* VU5TechInfo::getTechModel(int id) const {
    return findTech(techPages, id);
}

int VU5TechInfo::getTechLevel(int id) const {
    const VU5TechModel* model = getTechModel(id);
    return model ? model->getLevel() : 0;
}

void VU5TechInfo::setTechLevel(int id, int level) {
    // The level is stored as given, without comparing it to the model's maximum.
    if (VU5TechModel* model = findTech(techPages, id))
        model->setLevel(level);
}

bool VU5TechInfo::isFormulaOpen(int itemId) const {
    const IdValue* formula = findRow(formulaTechs, &IdValue::id, itemId);
    // An item without an entry in the table counts as closed.
    return formula && isLearnt(formula->value);
}

int VU5TechInfo::getHeroType(int techId) {
    const Awakening* awakening = findRow(awakenings, &Awakening::techId, techId);
    return awakening ? awakening->hero : unit::None;
}

int VU5TechInfo::getHeroJob(int heroType) {
    // Searches the same table as getHeroType, but by hero, so one row serves both directions.
    const Awakening* awakening = findRow(awakenings, &Awakening::hero, heroType);
    return awakening ? awakening->job : job::None;
}
