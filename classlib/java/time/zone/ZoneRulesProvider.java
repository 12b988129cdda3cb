package java.time.zone;

import java.util.Collections;
import java.util.HashSet;
import java.util.NavigableMap;
import java.util.Set;
import java.util.TreeMap;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.CopyOnWriteArrayList;

/**
 * The sources of zone rules. The system provider reads the system's compiled zone files (rules read
 * once per id and kept); providers registered later add zone ids of their own.
 */
public abstract class ZoneRulesProvider {
    private static final ConcurrentHashMap<String, ZoneRules> RULES = new ConcurrentHashMap<String, ZoneRules>();
    private static volatile Set<String> ids;
    // The registered providers by the zone ids they supply, and in the order of registration.
    private static final ConcurrentHashMap<String, ZoneRulesProvider> ZONES =
            new ConcurrentHashMap<String, ZoneRulesProvider>();
    private static final CopyOnWriteArrayList<ZoneRulesProvider> PROVIDERS =
            new CopyOnWriteArrayList<ZoneRulesProvider>();

    protected ZoneRulesProvider() {
    }

    private static Set<String> systemIds() {
        Set<String> known = ids;
        if (known == null) {
            known = Collections.unmodifiableSet(com.vantri.kelvra.time.ZoneFile.availableIds());
            ids = known;
        }
        return known;
    }

    public static Set<String> getAvailableZoneIds() {
        Set<String> all = new HashSet<String>(systemIds());
        all.addAll(ZONES.keySet());
        return all;
    }

    public static ZoneRules getRules(String zoneId, boolean forCaching) {
        if (zoneId == null) {
            throw new NullPointerException("zoneId");
        }
        ZoneRulesProvider provider = ZONES.get(zoneId);
        if (provider != null) {
            return provider.provideRules(zoneId, forCaching);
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
        if (zoneId == null) {
            throw new NullPointerException("zoneId");
        }
        ZoneRulesProvider provider = ZONES.get(zoneId);
        if (provider != null) {
            return provider.provideVersions(zoneId);
        }
        TreeMap<String, ZoneRules> versions = new TreeMap<String, ZoneRules>();
        versions.put("system", getRules(zoneId, false));
        return versions;
    }

    // Asks each registered provider to refresh its rules; the system's rules stay as first read.
    public static boolean refresh() {
        boolean changed = false;
        for (ZoneRulesProvider provider : PROVIDERS) {
            changed |= provider.provideRefresh();
        }
        return changed;
    }

    public static void registerProvider(ZoneRulesProvider provider) {
        if (provider == null) {
            throw new NullPointerException("provider");
        }
        synchronized (ZoneRulesProvider.class) {
            Set<String> provided = provider.provideZoneIds();
            if (provided == null) {
                throw new NullPointerException("provideZoneIds");
            }
            Set<String> system = systemIds();
            for (String zoneId : provided) {
                if (zoneId == null) {
                    throw new NullPointerException("zoneId");
                }
                if (system.contains(zoneId) || ZONES.containsKey(zoneId)) {
                    throw new ZoneRulesException("Unable to register zone as one already registered with that ID: "
                            + zoneId + ", currently loading from provider: " + provider);
                }
            }
            for (String zoneId : provided) {
                ZONES.put(zoneId, provider);
            }
            PROVIDERS.add(provider);
        }
    }

    protected abstract Set<String> provideZoneIds();

    protected abstract ZoneRules provideRules(String zoneId, boolean forCaching);

    protected abstract NavigableMap<String, ZoneRules> provideVersions(String zoneId);

    protected boolean provideRefresh() {
        return false;
    }
}
