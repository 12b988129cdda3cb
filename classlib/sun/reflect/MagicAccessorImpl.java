package sun.reflect;

/** The base class of the reflective accessors; the VM recognises its subclasses. */
class MagicAccessorImpl {
}
