package local.pkg;

/** A class of a package of the program's own directory. */
public class Helper {
}
