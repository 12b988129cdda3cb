package java.security;

/** Joins the domains of a stack with those of the context it runs in, for a context that has it. */
public interface DomainCombiner {
    ProtectionDomain[] combine(ProtectionDomain[] currentDomains, ProtectionDomain[] assignedDomains);
}
