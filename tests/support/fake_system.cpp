#include "support/fake_system.h"

namespace zelvik::testing {

FakeSystem::FakeSystem()
    : dataFolder(system::SystemServices().commonDataFolder()),
      documents(system::SystemServices().documentsFolder()),
      home(system::SystemServices().homeFolder()),
      previous_(system::installServices(this)) {}

FakeSystem::~FakeSystem() { system::installServices(previous_); }

QString FakeSystem::localeInfo(std::int32_t localeId, std::int32_t infoType) const {
    if (localeId != locale) return QString();
    const auto found = localeTexts.find(infoType);
    return found == localeTexts.end() ? QString() : found->second;
}

int FakeSystem::openDocument(const QString& path) const {
    openedDocuments << path;
    return openResult;
}

}  // namespace zelvik::testing
