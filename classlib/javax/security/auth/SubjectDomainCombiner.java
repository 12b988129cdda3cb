package javax.security.auth;

import java.security.DomainCombiner;
import java.security.Principal;
import java.security.ProtectionDomain;
import java.util.ArrayList;
import java.util.List;
import java.util.Set;

/** Gives the domains of a stack the principals of a Subject, for code run by Subject.doAs. */
public class SubjectDomainCombiner implements DomainCombiner {
    private final Subject subject;

    public SubjectDomainCombiner(Subject subject) {
        this.subject = subject;
    }

    public Subject getSubject() {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkPermission(new AuthPermission("getSubjectFromDomainCombiner"));
        }
        return subject;
    }

    /**
     * Each current domain again with the subject's principals (its own code source, permissions and
     * loader), then the assigned domains; nulls and repeats left out, null when nothing is left.
     */
    public ProtectionDomain[] combine(ProtectionDomain[] currentDomains, ProtectionDomain[] assignedDomains) {
        List<ProtectionDomain> out = new ArrayList<ProtectionDomain>();
        if (currentDomains != null && currentDomains.length > 0) {
            Principal[] principals;
            if (subject == null) {
                principals = new Principal[0];
            } else {
                Set<Principal> set = subject.getPrincipals();
                synchronized (set) {
                    principals = set.toArray(new Principal[set.size()]);
                }
            }
            for (ProtectionDomain pd : currentDomains) {
                if (pd != null) {
                    addOnce(out, new ProtectionDomain(pd.getCodeSource(), pd.getPermissions(), pd.getClassLoader(),
                            principals));
                }
            }
        }
        if (assignedDomains != null) {
            for (ProtectionDomain pd : assignedDomains) {
                if (pd != null) {
                    addOnce(out, pd);
                }
            }
        }
        return out.isEmpty() ? null : out.toArray(new ProtectionDomain[out.size()]);
    }

    private static void addOnce(List<ProtectionDomain> list, ProtectionDomain pd) {
        for (ProtectionDomain p : list) {
            if (p == pd) {
                return;
            }
        }
        list.add(pd);
    }
}
