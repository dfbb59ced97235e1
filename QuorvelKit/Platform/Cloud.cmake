# The cloud layer: key-value store and record store over a sealed sync folder,
# the account key and its storage.
find_package(Qt6Keychain REQUIRED)

target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AccountPairing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccountPairing.h
  ${CMAKE_CURRENT_LIST_DIR}/CloudAccount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloudAccount.h
  ${CMAKE_CURRENT_LIST_DIR}/CloudIOJob.h
  ${CMAKE_CURRENT_LIST_DIR}/CloudKeyStorage.h
  ${CMAKE_CURRENT_LIST_DIR}/CloudKeyValueStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloudKeyValueStore.h
  ${CMAKE_CURRENT_LIST_DIR}/CloudRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloudRecord.h
  ${CMAKE_CURRENT_LIST_DIR}/CloudRecordError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloudRecordError.h
  ${CMAKE_CURRENT_LIST_DIR}/CloudRecordStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloudRecordStore.h
  ${CMAKE_CURRENT_LIST_DIR}/CloudSeal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloudSeal.h
  ${CMAKE_CURRENT_LIST_DIR}/CloudStoreOptions.h
  ${CMAKE_CURRENT_LIST_DIR}/CloudValueCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloudValueCodec.h
  ${CMAKE_CURRENT_LIST_DIR}/FallbackCloudKeyStorage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FallbackCloudKeyStorage.h
  ${CMAKE_CURRENT_LIST_DIR}/FileCloudKeyStorage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileCloudKeyStorage.h
  ${CMAKE_CURRENT_LIST_DIR}/FolderCloudKeyValueStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FolderCloudKeyValueStore.h
  ${CMAKE_CURRENT_LIST_DIR}/FolderCloudRecordStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FolderCloudRecordStore.h
  ${CMAKE_CURRENT_LIST_DIR}/JoinOffer.h
  ${CMAKE_CURRENT_LIST_DIR}/JoinOfferKey.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JoinOfferKey.h
  ${CMAKE_CURRENT_LIST_DIR}/JoinOffers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JoinOffers.h
  ${CMAKE_CURRENT_LIST_DIR}/NullCloudRecordStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NullCloudRecordStore.h
  ${CMAKE_CURRENT_LIST_DIR}/PairingCode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PairingCode.h
  ${CMAKE_CURRENT_LIST_DIR}/SealedFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SealedFile.h
  ${CMAKE_CURRENT_LIST_DIR}/SyncFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SyncFolderAccountCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SyncFolderAccountCheck.h
  ${CMAKE_CURRENT_LIST_DIR}/SyncFolder.h
  ${CMAKE_CURRENT_LIST_DIR}/SyncFolderScans.h
  ${CMAKE_CURRENT_LIST_DIR}/SyncFolderTrouble.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SyncFolderTrouble.h
  ${CMAKE_CURRENT_LIST_DIR}/SyncFolderWatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SyncFolderWatcher.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/SecretServiceKeyStorage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/SecretServiceKeyStorage.h
)
target_link_libraries(QuorvelKitPlatformLinux PRIVATE qt6keychain)
