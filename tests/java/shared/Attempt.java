/** Prints what a step returns, or the exception it throws, under a label: "label -> value" or "label !! class: message". */
final class Attempt {
    interface Step {
        Object run() throws Throwable;
    }

    private Attempt() {
    }

    static void attempt(String label, Step step) {
        try {
            System.out.println(label + " -> " + step.run());
        } catch (Throwable t) {
            System.out.println(label + " !! " + t.getClass().getName() + ": " + t.getMessage());
        }
    }

    /** As attempt, but names only the exception's class (for texts that differ between releases). */
    static void quiet(String label, Step step) {
        try {
            System.out.println(label + " -> " + step.run());
        } catch (Throwable t) {
            System.out.println(label + " !! " + t.getClass().getName());
        }
    }
}
