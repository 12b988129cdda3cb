package vm17pkg;

/** A class of the annotated application package. */
public class Marked {
}
