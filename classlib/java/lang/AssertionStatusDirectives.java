package java.lang;

/** The assertion settings of the command line, as ClassLoader.retrieveDirectives reports them. */
class AssertionStatusDirectives {
    String[] classes;
    boolean[] classEnabled;
    String[] packages;
    boolean[] packageEnabled;
    boolean deflt;
}
