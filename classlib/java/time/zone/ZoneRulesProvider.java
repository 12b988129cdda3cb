package java.time.zone;

import java.util.Collections;
import java.util.HashSet;
import java.util.NavigableMap;
import java.util.Set;
import java.util.TreeMap;
import java.util.concurrent.ConcurrentHashMap;

/**
 * The source of zone rules. The one provider reads the system's compiled zone files; rules are
 * read once per id and kept.
 */
public abstract class ZoneRulesProvider {
    private static final ConcurrentHashMap<String, ZoneRules> RULES = new ConcurrentHashMap<String, ZoneRules>();
    private static volatile Set<String> ids;

    protected ZoneRulesProvider() {
    }

    public static Set<String> getAvailableZoneIds() {
        Set<String> known = ids;
        if (known == null) {
            known = Collections.unmodifiableSet(com.vantri.kelvra.time.ZoneFile.availableIds());
            ids = known;
        }
        return new HashSet<String>(known);
    }

    public static ZoneRules getRules(String zoneId, boolean forCaching) {
        if (zoneId == null) {
            throw new NullPointerException("zoneId");
        }
        ZoneRules rules = RULES.get(zoneId);
        if (rules == null) {
            rules = com.vantri.kelvra.time.ZoneFile.read(zoneId);
            ZoneRules earlier = RULES.putIfAbsent(zoneId, rules);
            if (earlier != null) {
                rules = earlier;
            }
        }
        return rules;
    }

    public static NavigableMap<String, ZoneRules> getVersions(String zoneId) {
        TreeMap<String, ZoneRules> versions = new TreeMap<String, ZoneRules>();
        versions.put("system", getRules(zoneId, false));
        return versions;
    }

    public static boolean refresh() {
        return false;
    }

    public static void registerProvider(ZoneRulesProvider provider) {
        throw new UnsupportedOperationException("ZoneRulesProvider.registerProvider");
    }

    protected abstract Set<String> provideZoneIds();

    protected abstract ZoneRules provideRules(String zoneId, boolean forCaching);

    protected abstract NavigableMap<String, ZoneRules> provideVersions(String zoneId);

    protected boolean provideRefresh() {
        return false;
    }
}
