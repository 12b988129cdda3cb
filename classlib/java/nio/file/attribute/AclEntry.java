package java.nio.file.attribute;

import java.util.Arrays;
import java.util.Collection;
import java.util.EnumSet;
import java.util.Iterator;
import java.util.Set;

/** One entry of an access-control list: type, principal, permissions and inheritance flags. */
public final class AclEntry {
    private final AclEntryType type;
    private final UserPrincipal who;
    private final Set<AclEntryPermission> perms;
    private final Set<AclEntryFlag> flags;

    private AclEntry(AclEntryType type, UserPrincipal who, Set<AclEntryPermission> perms, Set<AclEntryFlag> flags) {
        this.type = type;
        this.who = who;
        this.perms = perms;
        this.flags = flags;
    }

    /** Builds entries; type and principal must be set before build. */
    public static final class Builder {
        private AclEntryType type;
        private UserPrincipal who;
        private Set<AclEntryPermission> perms;
        private Set<AclEntryFlag> flags;

        private Builder(AclEntryType type, UserPrincipal who, Set<AclEntryPermission> perms, Set<AclEntryFlag> flags) {
            this.type = type;
            this.who = who;
            this.perms = perms;
            this.flags = flags;
        }

        public AclEntry build() {
            if (type == null) throw new IllegalStateException("Missing type component");
            if (who == null) throw new IllegalStateException("Missing who component");
            return new AclEntry(type, who, perms, flags);
        }

        public Builder setType(AclEntryType type) {
            if (type == null) throw new NullPointerException();
            this.type = type;
            return this;
        }

        public Builder setPrincipal(UserPrincipal who) {
            if (who == null) throw new NullPointerException();
            this.who = who;
            return this;
        }

        /** Copies the set; every element must be an AclEntryPermission (else ClassCastException). */
        public Builder setPermissions(Set<AclEntryPermission> perms) {
            this.perms = copy(perms, AclEntryPermission.class);
            return this;
        }

        public Builder setPermissions(AclEntryPermission... perms) {
            this.perms = copy(Arrays.asList(perms), AclEntryPermission.class);
            return this;
        }

        /** Copies the set; every element must be an AclEntryFlag (else ClassCastException). */
        public Builder setFlags(Set<AclEntryFlag> flags) {
            this.flags = copy(flags, AclEntryFlag.class);
            return this;
        }

        public Builder setFlags(AclEntryFlag... flags) {
            this.flags = copy(Arrays.asList(flags), AclEntryFlag.class);
            return this;
        }

        /** An enum set of the elements; a null one is a NullPointerException, another type a ClassCastException. */
        private static <E extends Enum<E>> Set<E> copy(Collection<?> source, Class<E> type) {
            Set<E> set = EnumSet.noneOf(type);
            for (Object o : source) {
                if (o == null) throw new NullPointerException();
                set.add(type.cast(o));
            }
            return set;
        }
    }

    public static Builder newBuilder() {
        return new Builder(null, null, EnumSet.noneOf(AclEntryPermission.class), EnumSet.noneOf(AclEntryFlag.class));
    }

    public static Builder newBuilder(AclEntry entry) {
        return new Builder(entry.type, entry.who, EnumSet.copyOf(entry.perms), EnumSet.copyOf(entry.flags));
    }

    public AclEntryType type() {
        return type;
    }

    public UserPrincipal principal() {
        return who;
    }

    /** A copy of the permissions. */
    public Set<AclEntryPermission> permissions() {
        return perms.isEmpty() ? EnumSet.noneOf(AclEntryPermission.class) : EnumSet.copyOf(perms);
    }

    /** A copy of the flags. */
    public Set<AclEntryFlag> flags() {
        return flags.isEmpty() ? EnumSet.noneOf(AclEntryFlag.class) : EnumSet.copyOf(flags);
    }

    @Override
    public boolean equals(Object ob) {
        if (ob == this) return true;
        if (!(ob instanceof AclEntry)) return false;
        AclEntry other = (AclEntry) ob;
        return type == other.type && who.equals(other.who) && perms.equals(other.perms) && flags.equals(other.flags);
    }

    @Override
    public int hashCode() {
        int h = type.hashCode();
        h = 31 * h + who.hashCode();
        h = 31 * h + perms.hashCode();
        return 31 * h + flags.hashCode();
    }

    /** "principal:PERM/PERM:FLAG/FLAG:TYPE", an empty permission or flag set left out. */
    @Override
    public String toString() {
        StringBuilder sb = new StringBuilder(who.getName()).append(':');
        appendAll(sb, perms);
        appendAll(sb, flags);
        return sb.append(type.name()).toString();
    }

    private static void appendAll(StringBuilder sb, Set<? extends Enum<?>> items) {
        if (items.isEmpty()) return;
        for (Iterator<? extends Enum<?>> it = items.iterator(); it.hasNext();) {
            sb.append(it.next().name());
            sb.append(it.hasNext() ? '/' : ':');
        }
    }
}
