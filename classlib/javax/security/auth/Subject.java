package javax.security.auth;

import java.security.AccessControlContext;
import java.security.AccessController;
import java.security.DomainCombiner;
import java.security.Principal;
import java.security.PrivilegedAction;
import java.security.PrivilegedActionException;
import java.security.PrivilegedExceptionAction;
import java.security.ProtectionDomain;
import java.util.AbstractSet;
import java.util.Collection;
import java.util.HashSet;
import java.util.Iterator;
import java.util.LinkedList;
import java.util.Set;

/**
 * An authenticated party: its principals and its public and private credentials, in sets that keep
 * insertion order, check the modify permissions and refuse changes once the subject is read-only.
 */
public final class Subject implements java.io.Serializable {
    private static final long serialVersionUID = -8308522755600156056L;
    private static final int PRINCIPALS = 0;
    private static final int PUBLIC = 1;
    private static final int PRIVATE = 2;
    private static final String[] MODIFY = { "modifyPrincipals", "modifyPublicCredentials",
            "modifyPrivateCredentials" };

    private final Set<Principal> principals;
    private final transient Set<Object> pubCredentials;
    private final transient Set<Object> privCredentials;
    private volatile boolean readOnly;

    public Subject() {
        principals = new SecureSet<Principal>(this, PRINCIPALS);
        pubCredentials = new SecureSet<Object>(this, PUBLIC);
        privCredentials = new SecureSet<Object>(this, PRIVATE);
    }

    public Subject(boolean readOnly, Set<? extends Principal> principals, Set<?> pubCredentials,
            Set<?> privCredentials) {
        if (principals == null || pubCredentials == null || privCredentials == null) {
            throw new NullPointerException("invalid null input(s)");
        }
        this.principals = new SecureSet<Principal>(this, PRINCIPALS);
        this.pubCredentials = new SecureSet<Object>(this, PUBLIC);
        this.privCredentials = new SecureSet<Object>(this, PRIVATE);
        ((SecureSet<Principal>) this.principals).fill(principals);
        ((SecureSet<Object>) this.pubCredentials).fill(pubCredentials);
        ((SecureSet<Object>) this.privCredentials).fill(privCredentials);
        this.readOnly = readOnly;
    }

    private static void check(String name) {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkPermission(new AuthPermission(name));
        }
    }

    public void setReadOnly() {
        check("setReadOnly");
        readOnly = true;
    }

    public boolean isReadOnly() {
        return readOnly;
    }

    /** The subject of the context's SubjectDomainCombiner, or null when it has none. */
    public static Subject getSubject(final AccessControlContext acc) {
        check("getSubject");
        if (acc == null) {
            throw new NullPointerException("invalid null AccessControlContext provided");
        }
        return AccessController.doPrivileged(new PrivilegedAction<Subject>() {
            public Subject run() {
                DomainCombiner dc = acc.getDomainCombiner();
                return dc instanceof SubjectDomainCombiner ? ((SubjectDomainCombiner) dc).getSubject() : null;
            }
        });
    }

    public static <T> T doAs(Subject subject, PrivilegedAction<T> action) {
        check("doAs");
        if (action == null) {
            throw new NullPointerException("invalid null action provided");
        }
        return AccessController.doPrivileged(action, contextFor(subject, AccessController.getContext()));
    }

    public static <T> T doAs(Subject subject, PrivilegedExceptionAction<T> action)
            throws PrivilegedActionException {
        check("doAs");
        if (action == null) {
            throw new NullPointerException("invalid null action provided");
        }
        return AccessController.doPrivileged(action, contextFor(subject, AccessController.getContext()));
    }

    public static <T> T doAsPrivileged(Subject subject, PrivilegedAction<T> action, AccessControlContext acc) {
        check("doAsPrivileged");
        if (action == null) {
            throw new NullPointerException("invalid null action provided");
        }
        return AccessController.doPrivileged(action, contextFor(subject, acc));
    }

    public static <T> T doAsPrivileged(Subject subject, PrivilegedExceptionAction<T> action,
            AccessControlContext acc) throws PrivilegedActionException {
        check("doAsPrivileged");
        if (action == null) {
            throw new NullPointerException("invalid null action provided");
        }
        return AccessController.doPrivileged(action, contextFor(subject, acc));
    }

    /** The context (an empty one when acc is null) with the subject's combiner. */
    private static AccessControlContext contextFor(final Subject subject, AccessControlContext acc) {
        final AccessControlContext base = acc != null ? acc : new AccessControlContext(new ProtectionDomain[0]);
        return AccessController.doPrivileged(new PrivilegedAction<AccessControlContext>() {
            public AccessControlContext run() {
                return new AccessControlContext(base, new SubjectDomainCombiner(subject));
            }
        });
    }

    public Set<Principal> getPrincipals() {
        return principals;
    }

    public <T extends Principal> Set<T> getPrincipals(Class<T> c) {
        return ofClass(principals, c);
    }

    public Set<Object> getPublicCredentials() {
        return pubCredentials;
    }

    public <T> Set<T> getPublicCredentials(Class<T> c) {
        return ofClass(pubCredentials, c);
    }

    public Set<Object> getPrivateCredentials() {
        return privCredentials;
    }

    public <T> Set<T> getPrivateCredentials(Class<T> c) {
        return ofClass(privCredentials, c);
    }

    /** A new set of the members that are instances of c (not backed by the subject). */
    private static <T> Set<T> ofClass(Set<?> set, Class<T> c) {
        if (c == null) {
            throw new NullPointerException("invalid null Class provided");
        }
        Set<T> out = new HashSet<T>();
        synchronized (set) {
            for (Object o : set) {
                if (c.isInstance(o)) {
                    out.add(c.cast(o));
                }
            }
        }
        return out;
    }

    public boolean equals(Object o) {
        if (this == o) {
            return true;
        }
        if (!(o instanceof Subject)) {
            return false;
        }
        Subject that = (Subject) o;
        return sameMembers(principals, that.principals) && sameMembers(pubCredentials, that.pubCredentials)
                && sameMembers(privCredentials, that.privCredentials);
    }

    private static boolean sameMembers(Set<?> a, Set<?> b) {
        Set<Object> copy;
        synchronized (b) {
            copy = new HashSet<Object>(b);
        }
        synchronized (a) {
            return a.size() == copy.size() && copy.containsAll(a);
        }
    }

    public int hashCode() {
        int h = 0;
        for (Set<?> set : new Set<?>[] { principals, pubCredentials }) {
            synchronized (set) {
                for (Object o : set) {
                    h ^= o.hashCode();
                }
            }
        }
        return h;
    }

    /**
     * "Subject:" and a line per principal and public credential. Private credentials are shown only
     * by their class, never by their value.
     */
    public String toString() {
        StringBuilder sb = new StringBuilder("Subject:\n");
        synchronized (principals) {
            for (Principal p : principals) {
                sb.append("\tPrincipal: ").append(p).append('\n');
            }
        }
        synchronized (pubCredentials) {
            for (Object o : pubCredentials) {
                sb.append("\tPublic Credential: ").append(o).append('\n');
            }
        }
        synchronized (privCredentials) {
            for (Object o : ((SecureSet<Object>) privCredentials).elements) {
                sb.append("\tPrivate Credential: ").append(o.getClass().getName()).append('\n');
            }
        }
        return sb.toString();
    }

    /** One of the subject's three sets. */
    private static final class SecureSet<E> extends AbstractSet<E> implements java.io.Serializable {
        private static final long serialVersionUID = 7911754171111800359L;
        private final Subject subject;
        private final int which;
        final LinkedList<E> elements = new LinkedList<E>();

        SecureSet(Subject subject, int which) {
            this.subject = subject;
            this.which = which;
        }

        @SuppressWarnings("unchecked")
        void fill(Collection<?> initial) {
            synchronized (initial) {
                for (Object o : initial) {
                    checkMember(o);
                    if (!elements.contains(o)) {
                        elements.add((E) o);
                    }
                }
            }
        }

        private void checkMember(Object o) {
            if (o == null) {
                throw new NullPointerException("invalid null input(s)");
            }
            if (which == PRINCIPALS && !(o instanceof Principal)) {
                throw new SecurityException("attempting to add an object which is not an instance of "
                        + "java.security.Principal to a Subject's Principal Set");
            }
        }

        private void checkChange() {
            if (subject.readOnly) {
                throw new IllegalStateException("Subject is read-only");
            }
            check(MODIFY[which]);
        }

        public synchronized boolean add(E o) {
            checkChange();
            checkMember(o);
            if (elements.contains(o)) {
                return false;
            }
            return elements.add(o);
        }

        public synchronized int size() {
            return elements.size();
        }

        public synchronized boolean contains(Object o) {
            return elements.contains(o);
        }

        public synchronized Iterator<E> iterator() {
            final Iterator<E> it = elements.iterator();
            return new Iterator<E>() {
                public boolean hasNext() {
                    return it.hasNext();
                }

                public E next() {
                    return it.next();
                }

                public void remove() {
                    checkChange();
                    it.remove();
                }
            };
        }
    }
}
