package sun.nio.fs;

import java.io.IOException;
import java.nio.file.attribute.GroupPrincipal;
import java.nio.file.attribute.UserPrincipal;
import java.nio.file.attribute.UserPrincipalLookupService;
import java.nio.file.attribute.UserPrincipalNotFoundException;

/** Users and groups by id and name, through the system's password and group databases. */
final class UnixUserPrincipals {
    private UnixUserPrincipals() {
    }

    static class User implements UserPrincipal {
        private final int id;
        private final boolean isGroup;
        private final String name;

        User(int id, boolean isGroup, String name) {
            this.id = id;
            this.isGroup = isGroup;
            this.name = name;
        }

        int uid() {
            if (isGroup) {
                throw new AssertionError();
            }
            return id;
        }

        int gid() {
            if (!isGroup) {
                throw new AssertionError();
            }
            return id;
        }

        @Override
        public String getName() {
            return name;
        }

        @Override
        public String toString() {
            return name;
        }

        @Override
        public boolean equals(Object obj) {
            if (!(obj instanceof User)) {
                return false;
            }
            User other = (User) obj;
            return id == other.id && isGroup == other.isGroup && name.equals(other.name);
        }

        @Override
        public int hashCode() {
            return id != -1 ? id : name.hashCode();
        }
    }

    static final class Group extends User implements GroupPrincipal {
        Group(int gid, String name) {
            super(gid, true, name);
        }
    }

    /** The user of the id, named by the password database or, when it has none, by the number. */
    static User fromUid(int uid) {
        String name;
        try {
            name = new String(UnixNativeDispatcher.getpwuid(uid));
        } catch (UnixException e) {
            name = Integer.toString(uid);
        }
        return new User(uid, false, name);
    }

    static Group fromGid(int gid) {
        String name;
        try {
            name = new String(UnixNativeDispatcher.getgrgid(gid));
        } catch (UnixException e) {
            name = Integer.toString(gid);
        }
        return new Group(gid, name);
    }

    /** The id of a user or group name; a name of digits that no entry has is taken as the id itself. */
    private static int lookup(String name, boolean isGroup) throws IOException {
        int id;
        try {
            id = isGroup ? UnixNativeDispatcher.getgrnam(name) : UnixNativeDispatcher.getpwnam(name);
        } catch (UnixException e) {
            throw new IOException(name + ": " + e.errorString());
        }
        if (id == -1) {
            try {
                id = Integer.parseInt(name);
            } catch (NumberFormatException ignore) {
                throw new UserPrincipalNotFoundException(name);
            }
        }
        return id;
    }

    static final UserPrincipalLookupService LOOKUP = new UserPrincipalLookupService() {
        @Override
        public UserPrincipal lookupPrincipalByName(String name) throws IOException {
            return new User(lookup(name, false), false, name);
        }

        @Override
        public GroupPrincipal lookupPrincipalByGroupName(String group) throws IOException {
            return new Group(lookup(group, true), group);
        }
    };
}
