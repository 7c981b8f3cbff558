#pragma once
// The online advertisement settings: one object per process. It keeps the
// last good settings document in the data folder (so a start without a
// network still has settings), replaces it when the server answers with a
// usable one, and says which source to use at each moment. It also applies
// the brand document and decides which notices are due.
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdvertisementEvent.h"
#include "ads/AdvertisementType.h"
#include "platform/core/Coroutine.h"
#include "platform/data/XmlFile.h"

namespace bc {

class XmlDocument;

class AdvertisementHandler {
public:
    // Settings and brand documents larger than this are not settings.
    static constexpr std::size_t kMaxDocumentBytes = 512 * 1024;

    std::string PersistanceStoragePath;
    std::vector<AdvertisementEvent> AdEvents;
    std::vector<AdvertisementType> FailureStack;
    std::string ApplicationBrandNameSTR;

    static AdvertisementHandler& GetInstance();
    // Forgets the process's handler (a new run in the same process).
    static void ResetInstance();
    static bool HasInstance();

    // Resumable routines run on the layer's component.
    Coroutine LoadAdvertisementSettingsOnline();
    Coroutine GetBrandDetailOnline(std::string BrandSTR);

    AdvertisementType GetAdTypeToShowAtAdEvent(AdvertisementEventType type) const;
    bool TestExistanceIconAdAtAdEvent(AdvertisementEventType type) const;
    const AdvertisementEvent* GetAdvertisementEventWithType(AdvertisementEventType type) const;

    // Parses, applies and stores a downloaded document. False (and nothing
    // changed) when it is not a settings document.
    bool ReadFileFromXMLData(std::string_view data);
    // Replaces the stored copy whole (new file, sync, rename).
    bool ReplaceLocalXMLFileWithFileData(std::string_view serverdata);
    void LoadAdsSettingsFromXMLDocument(const XmlDocument& newXml);
    void LoadBrandSettingsFromXMLDocument(const XmlDocument& newXml, const std::string& BrandSTR);
    // Which notices the main menu shows in this process.
    void DecideNotices();

    // The files and addresses.
    std::string StoredCopyPath() const;
    static std::string PackagedCopyPath();
    static std::string BuiltInDocument();
    static std::string ServerAddress();  // empty: no server set
    static std::string SettingsAddress();
    static std::string DefaultSettingsAddress();
    static std::string BrandAddress();

    // Runs once the new stored copy is synced beside the old one, before
    // the rename: where a test stops the process to play a crash.
    static inline XmlFile::BeforeRename beforeStoredCopyRename;

    // Set when the stored or packaged copy was applied at creation.
    bool startedFromLocalCopy = false;

private:
    AdvertisementHandler();
};

}  // namespace bc
