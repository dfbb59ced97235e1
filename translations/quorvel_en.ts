<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>Quorvel</name>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n char</numerusform>
            <numerusform>%n chars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Close all %n pins?</source>
        <translation>
            <numerusform>Close the %n pin?</numerusform>
            <numerusform>Close all %n pins?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Permanently Destroy %n Items?</source>
        <translation>
            <numerusform>Permanently Destroy %n Item?</numerusform>
            <numerusform>Permanently Destroy %n Items?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This overwrites each file %n times using %@ and permanently deletes it. This bypasses Trash entirely and CANNOT be undone.</source>
        <translation>
            <numerusform>This overwrites each file once using %@ and permanently deletes it. This bypasses Trash entirely and CANNOT be undone.</numerusform>
            <numerusform>This overwrites each file %n times using %@ and permanently deletes it. This bypasses Trash entirely and CANNOT be undone.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ in %n items will be moved to the Trash, where you can put them back.</source>
        <translation>
            <numerusform>%@ in %n item will be moved to the Trash, where you can put it back.</numerusform>
            <numerusform>%@ in %n items will be moved to the Trash, where you can put them back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Destroyed: %n items</source>
        <translation>
            <numerusform>Destroyed: %n item</numerusform>
            <numerusform>Destroyed: %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Tweaks Enabled</source>
        <translation>
            <numerusform>%n Tweak Enabled</numerusform>
            <numerusform>%n Tweaks Enabled</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed: %@/%n tasks</source>
        <translation>
            <numerusform>Completed: %@/%n task</numerusform>
            <numerusform>Completed: %@/%n tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n contacts on this computer</source>
        <translation>
            <numerusform>Scanned %n contact on this computer</numerusform>
            <numerusform>Scanned %n contacts on this computer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ · %n entries (%@)</source>
        <translation>
            <numerusform>%@ · %n entry (%@)</numerusform>
            <numerusform>%@ · %n entries (%@)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merge %n Contacts into One?</source>
        <translation>
            <numerusform>Merge %n Contact into One?</numerusform>
            <numerusform>Merge %n Contacts into One?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n groups · %@ reclaimable</source>
        <translation>
            <numerusform>%n group · %@ reclaimable</numerusform>
            <numerusform>%n groups · %@ reclaimable</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Autoremove %n Orphans</source>
        <translation>
            <numerusform>Autoremove %n Orphan</numerusform>
            <numerusform>Autoremove %n Orphans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ across %n items in your home folder</source>
        <translation>
            <numerusform>%@ across %n item in your home folder</numerusform>
            <numerusform>%@ across %n items in your home folder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Analyzing %n photos and videos on this computer…</source>
        <translation>
            <numerusform>Analyzing %n photo or video on this computer…</numerusform>
            <numerusform>Analyzing %n photos and videos on this computer…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Trash (%@)</source>
        <translation>
            <numerusform>Move %n Item to the Trash (%@)</numerusform>
            <numerusform>Move %n Items to the Trash (%@)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deck finished! Reviewed %n photos.</source>
        <translation>
            <numerusform>Deck finished! Reviewed %n photo.</numerusform>
            <numerusform>Deck finished! Reviewed %n photos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n items to the Trash.</source>
        <translation>
            <numerusform>Moved %n item to the Trash.</numerusform>
            <numerusform>Moved %n items to the Trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n photos to the Trash.</source>
        <translation>
            <numerusform>Moved %n photo to the Trash.</numerusform>
            <numerusform>Moved %n photos to the Trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Trash?</source>
        <translation>
            <numerusform>Move %n Item to the Trash?</numerusform>
            <numerusform>Move %n Items to the Trash?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Photos to the Trash?</source>
        <translation>
            <numerusform>Move %n Photo to the Trash?</numerusform>
            <numerusform>Move %n Photos to the Trash?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n photos you swiped left (%@) move from your Pictures folder to the Trash. The photos you kept stay.</source>
        <translation>
            <numerusform>The %n photo you swiped left (%@) moves from your Pictures folder to the Trash. The photos you kept stay.</numerusform>
            <numerusform>The %n photos you swiped left (%@) move from your Pictures folder to the Trash. The photos you kept stay.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shred %n Items Permanently</source>
        <translation>
            <numerusform>Shred %n Item Permanently</numerusform>
            <numerusform>Shred %n Items Permanently</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ of %n files</source>
        <translation>
            <numerusform>%@ of %n file</numerusform>
            <numerusform>%@ of %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items overwritten and deleted.</source>
        <translation>
            <numerusform>%n item overwritten and deleted.</numerusform>
            <numerusform>%n items overwritten and deleted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files selected</source>
        <translation>
            <numerusform>%n file selected</numerusform>
            <numerusform>%n files selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clips</source>
        <translation>
            <numerusform>%n clip</numerusform>
            <numerusform>%n clips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cores</source>
        <translation>
            <numerusform>%n Core</numerusform>
            <numerusform>%n Cores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Insights</source>
        <translation>
            <numerusform>%n Insight</numerusform>
            <numerusform>%n Insights</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resumed %n applications</source>
        <translation>
            <numerusform>Resumed %n application</numerusform>
            <numerusform>Resumed %n applications</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At this rate, you&apos;ll reach your limit in about %n days.</source>
        <translation>
            <numerusform>At this rate, you&apos;ll reach your limit in about %n day.</numerusform>
            <numerusform>At this rate, you&apos;ll reach your limit in about %n days.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days left in this cycle</source>
        <translation>
            <numerusform>%n day left in this cycle</numerusform>
            <numerusform>%n days left in this cycle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n events from the activation log?</source>
        <translation>
            <numerusform>Remove the %n event from the activation log?</numerusform>
            <numerusform>Remove all %n events from the activation log?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n processes</source>
        <translation>
            <numerusform>%n process</numerusform>
            <numerusform>%n processes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n connection</numerusform>
            <numerusform>%n connections</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n speed test results?</source>
        <translation>
            <numerusform>Delete %n speed test result?</numerusform>
            <numerusform>Delete %n speed test results?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Records</source>
        <translation>
            <numerusform>%n Record</numerusform>
            <numerusform>%n Records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Watts</source>
        <translation>
            <numerusform>%n Watt</numerusform>
            <numerusform>%n Watts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sessions</source>
        <translation>
            <numerusform>%n Session</numerusform>
            <numerusform>%n Sessions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cycles · %@</source>
        <translation>
            <numerusform>%n cycle · %@</numerusform>
            <numerusform>%n cycles · %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n shortcuts you changed go back to their defaults.</source>
        <translation>
            <numerusform>The %n shortcut you changed goes back to its default.</numerusform>
            <numerusform>The %n shortcuts you changed go back to their defaults.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more folders (see Show Details)</source>
        <translation>
            <numerusform>and %n more folder (see Show Details)</numerusform>
            <numerusform>and %n more folders (see Show Details)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No external USB-C / Thunderbolt devices connected (%n ports ready)</source>
        <translation>
            <numerusform>No external USB-C / Thunderbolt devices connected (%n port ready)</numerusform>
            <numerusform>No external USB-C / Thunderbolt devices connected (%n ports ready)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files · %@</source>
        <translation>
            <numerusform>%n file · %@</numerusform>
            <numerusform>%n files · %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items · %@ total</source>
        <translation>
            <numerusform>%n item · %@ total</numerusform>
            <numerusform>%n items · %@ total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Categories · %@ selected</source>
        <translation>
            <numerusform>%n Category · %@ selected</numerusform>
            <numerusform>%n Categories · %@ selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds %n items (%@). They will be deleted for good and cannot be put back.</source>
        <translation>
            <numerusform>The Trash holds %n item (%@). It will be deleted for good and cannot be put back.</numerusform>
            <numerusform>The Trash holds %n items (%@). They will be deleted for good and cannot be put back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be removed from the Trash</source>
        <translation>
            <numerusform>%n item could not be removed from the Trash</numerusform>
            <numerusform>%n items could not be removed from the Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ has stayed above %@% CPU (of all processors) for %n minutes.</source>
        <translation>
            <numerusform>%@ has stayed above %@% CPU (of all processors) for %n minute.</numerusform>
            <numerusform>%@ has stayed above %@% CPU (of all processors) for %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n leftover items</source>
        <translation>
            <numerusform>%n leftover item</numerusform>
            <numerusform>%n leftover items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ did not finish within %n seconds.</source>
        <translation>
            <numerusform>%@ did not finish within %n second.</numerusform>
            <numerusform>%@ did not finish within %n seconds.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ (%n items) remain in your home folder. Open Quorvel Cleaner to remove.</source>
        <translation>
            <numerusform>%@ (%n item) remains in your home folder. Open Quorvel Cleaner to remove.</numerusform>
            <numerusform>%@ (%n items) remain in your home folder. Open Quorvel Cleaner to remove.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ bytes</source>
        <translation>
            <numerusform>%@ byte</numerusform>
            <numerusform>%@ bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>in %n day</numerusform>
            <numerusform>in %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The update&apos;s size is %@ bytes, but %n bytes were announced.</source>
        <translation>
            <numerusform>The update&apos;s size is %@ bytes, but %n byte was announced.</numerusform>
            <numerusform>The update&apos;s size is %@ bytes, but %n bytes were announced.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied to your computer&apos;s clipboard (%n chars)</source>
        <translation>
            <numerusform>Copied to your computer&apos;s clipboard (%n char)</numerusform>
            <numerusform>Copied to your computer&apos;s clipboard (%n chars)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Synced your computer&apos;s clipboard (%n chars)</source>
        <translation>
            <numerusform>Synced your computer&apos;s clipboard (%n char)</numerusform>
            <numerusform>Synced your computer&apos;s clipboard (%n chars)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Devices Connected</source>
        <translation>
            <numerusform>%n Device Connected</numerusform>
            <numerusform>%n Devices Connected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cores Active</source>
        <translation>
            <numerusform>%n Core Active</numerusform>
            <numerusform>%n Cores Active</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cycles</source>
        <translation>
            <numerusform>%n Cycle</numerusform>
            <numerusform>%n Cycles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Days</source>
        <translation>
            <numerusform>%n Day</numerusform>
            <numerusform>%n Days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>~%n Days</source>
        <translation>
            <numerusform>~%n Day</numerusform>
            <numerusform>~%n Days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reading the text took longer than %n seconds and was stopped.</source>
        <translation>
            <numerusform>Reading the text took longer than %n second and was stopped.</numerusform>
            <numerusform>Reading the text took longer than %n seconds and was stopped.</numerusform>
        </translation>
    </message>
</context>
</TS>
