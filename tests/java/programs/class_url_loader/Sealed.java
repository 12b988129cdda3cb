package seal;

/** Classes of a package a jar seals. */
public class Sealed {
}

class Other {
}
