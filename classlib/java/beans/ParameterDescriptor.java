package java.beans;

/** Describes a parameter of a method beyond its type (names and texts only). */
public class ParameterDescriptor extends FeatureDescriptor {
    public ParameterDescriptor() {
    }

    ParameterDescriptor(ParameterDescriptor old) {
        super(old);
    }
}
