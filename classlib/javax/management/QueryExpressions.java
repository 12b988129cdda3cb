package javax.management;

/** The conditions and values Query makes. */
final class QueryExpressions {
    private QueryExpressions() {
    }

    /** A query value for an attribute's value: numbers, strings and booleans, else null. */
    static ValueExp valueOf(Object value) {
        if (value instanceof Number) {
            return new NumericValue((Number) value);
        } else if (value instanceof String) {
            return new StringValueExp((String) value);
        } else if (value instanceof Boolean) {
            return new BooleanValue((Boolean) value);
        }
        return null;
    }

    /** The text with the characters that matching treats specially escaped. */
    static String escaped(String text) {
        StringBuilder escaped = new StringBuilder();
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c == '*' || c == '?' || c == '[' || c == '\\') {
                escaped.append('\\');
            }
            escaped.append(c);
        }
        return escaped.toString();
    }

    abstract static class Condition extends QueryEval implements QueryExp {
    }

    abstract static class Value extends QueryEval implements ValueExp {
        @Deprecated
        public void setMBeanServer(MBeanServer s) {
            super.setMBeanServer(s);
        }

        public ValueExp apply(ObjectName name) throws BadStringOperationException, BadBinaryOpValueExpException,
                BadAttributeValueExpException, InvalidApplicationException {
            return this;
        }
    }

    static final class NumericValue extends Value {
        private static final long serialVersionUID = -4679739485102359104L;

        private final Number val;

        NumericValue(Number val) {
            this.val = val;
        }

        boolean isLong() {
            return val instanceof Long || val instanceof Integer || val instanceof Short || val instanceof Byte;
        }

        long longValue() {
            return val.longValue();
        }

        double doubleValue() {
            return val.doubleValue();
        }

        public String toString() {
            if (val == null) {
                return "null";
            }
            if (isLong()) {
                return Long.toString(val.longValue());
            }
            double d = val.doubleValue();
            if (Double.isInfinite(d)) {
                return d > 0 ? "(1.0 / 0.0)" : "(-1.0 / 0.0)";
            }
            if (Double.isNaN(d)) {
                return "(0.0 / 0.0)";
            }
            return Double.toString(d);
        }
    }

    static final class BooleanValue extends Value {
        private static final long serialVersionUID = 7754922052666594581L;

        private final boolean val;

        BooleanValue(boolean val) {
            this.val = val;
        }

        boolean value() {
            return val;
        }

        public String toString() {
            return String.valueOf(val);
        }
    }

    /** Compares two values: numbers by value, strings by their order, booleans as false before true. */
    static int compare(ValueExp a, ValueExp b) throws BadBinaryOpValueExpException {
        if (a instanceof NumericValue && b instanceof NumericValue) {
            NumericValue x = (NumericValue) a;
            NumericValue y = (NumericValue) b;
            if (x.isLong() && y.isLong()) {
                return Long.compare(x.longValue(), y.longValue());
            }
            return Double.compare(x.doubleValue(), y.doubleValue());
        } else if (a instanceof StringValueExp && b instanceof StringValueExp) {
            return ((StringValueExp) a).getValue().compareTo(((StringValueExp) b).getValue());
        } else if (a instanceof BooleanValue && b instanceof BooleanValue) {
            return Boolean.compare(((BooleanValue) a).value(), ((BooleanValue) b).value());
        }
        throw new BadBinaryOpValueExpException(b);
    }

    static final class Relation extends Condition {
        private static final long serialVersionUID = -5690656271650491000L;
        private static final String[] OPERATORS = {">", "<", ">=", "<=", "="};

        private final int relOp;
        private final ValueExp exp1;
        private final ValueExp exp2;

        Relation(int relOp, ValueExp exp1, ValueExp exp2) {
            this.relOp = relOp;
            this.exp1 = exp1;
            this.exp2 = exp2;
        }

        public boolean apply(ObjectName name) throws BadStringOperationException, BadBinaryOpValueExpException,
                BadAttributeValueExpException, InvalidApplicationException {
            ValueExp a = exp1.apply(name);
            ValueExp b = exp2.apply(name);
            if (a instanceof NumericValue && ((NumericValue) a).val == null
                    || b instanceof NumericValue && ((NumericValue) b).val == null) {
                return false;
            }
            int order = compare(a, b);
            switch (relOp) {
                case Query.GT:
                    return order > 0;
                case Query.LT:
                    return order < 0;
                case Query.GE:
                    return order >= 0;
                case Query.LE:
                    return order <= 0;
                default:
                    return order == 0;
            }
        }

        public String toString() {
            return "(" + exp1 + ") " + OPERATORS[relOp] + " (" + exp2 + ")";
        }
    }

    static final class Between extends Condition {
        private static final long serialVersionUID = -2933597532866307444L;

        private final ValueExp exp1;
        private final ValueExp exp2;
        private final ValueExp exp3;

        Between(ValueExp exp1, ValueExp exp2, ValueExp exp3) {
            this.exp1 = exp1;
            this.exp2 = exp2;
            this.exp3 = exp3;
        }

        public boolean apply(ObjectName name) throws BadStringOperationException, BadBinaryOpValueExpException,
                BadAttributeValueExpException, InvalidApplicationException {
            ValueExp value = exp1.apply(name);
            return compare(value, exp2.apply(name)) >= 0 && compare(value, exp3.apply(name)) <= 0;
        }

        public String toString() {
            return "(" + exp1 + ") between (" + exp2 + ") and (" + exp3 + ")";
        }
    }

    static final class Logical extends Condition {
        private static final long serialVersionUID = -1081892073854801359L;

        private final boolean and;
        private final QueryExp exp1;
        private final QueryExp exp2;

        Logical(boolean and, QueryExp exp1, QueryExp exp2) {
            this.and = and;
            this.exp1 = exp1;
            this.exp2 = exp2;
        }

        public boolean apply(ObjectName name) throws BadStringOperationException, BadBinaryOpValueExpException,
                BadAttributeValueExpException, InvalidApplicationException {
            return and ? exp1.apply(name) && exp2.apply(name) : exp1.apply(name) || exp2.apply(name);
        }

        public String toString() {
            return "(" + exp1 + ") " + (and ? "and" : "or") + " (" + exp2 + ")";
        }
    }

    static final class Not extends Condition {
        private static final long serialVersionUID = 5269643775896723397L;

        private final QueryExp exp;

        Not(QueryExp exp) {
            this.exp = exp;
        }

        public boolean apply(ObjectName name) throws BadStringOperationException, BadBinaryOpValueExpException,
                BadAttributeValueExpException, InvalidApplicationException {
            return !exp.apply(name);
        }

        public String toString() {
            return "not (" + exp + ")";
        }
    }

    static final class In extends Condition {
        private static final long serialVersionUID = -5801329450358952434L;

        private final ValueExp val;
        private final ValueExp[] valueList;

        In(ValueExp val, ValueExp[] valueList) {
            this.val = val;
            this.valueList = valueList;
        }

        public boolean apply(ObjectName name) throws BadStringOperationException, BadBinaryOpValueExpException,
                BadAttributeValueExpException, InvalidApplicationException {
            ValueExp value = val.apply(name);
            for (ValueExp candidate : valueList) {
                ValueExp other = candidate.apply(name);
                if (value.getClass() == other.getClass() && compare(value, other) == 0) {
                    return true;
                }
            }
            return false;
        }

        public String toString() {
            StringBuilder text = new StringBuilder().append(val).append(" in (");
            for (int i = 0; i < valueList.length; i++) {
                text.append(i == 0 ? "" : ", ").append(valueList[i]);
            }
            return text.append(')').toString();
        }
    }

    /** An attribute's string value against a pattern of '*', '?', '[...]' classes and '\' escapes. */
    static final class Match extends Condition {
        private static final long serialVersionUID = -7156603696948215014L;

        private final AttributeValueExp exp;
        private final String pattern;

        Match(AttributeValueExp exp, String pattern) {
            this.exp = exp;
            this.pattern = pattern;
        }

        public boolean apply(ObjectName name) throws BadStringOperationException, BadBinaryOpValueExpException,
                BadAttributeValueExpException, InvalidApplicationException {
            ValueExp value = exp.apply(name);
            if (!(value instanceof StringValueExp)) {
                return false;
            }
            return matches(((StringValueExp) value).getValue(), 0, 0);
        }

        private boolean matches(String text, int t, int p) {
            while (p < pattern.length()) {
                char c = pattern.charAt(p);
                if (c == '*') {
                    for (int from = t; from <= text.length(); from++) {
                        if (matches(text, from, p + 1)) {
                            return true;
                        }
                    }
                    return false;
                }
                if (t >= text.length()) {
                    return false;
                }
                char actual = text.charAt(t);
                if (c == '?') {
                    p++;
                } else if (c == '[') {
                    int end = p + 1;
                    boolean negated = end < pattern.length() && pattern.charAt(end) == '!';
                    if (negated) {
                        end++;
                    }
                    boolean found = false;
                    int first = end;
                    while (end < pattern.length() && (pattern.charAt(end) != ']' || end == first)) {
                        char low = pattern.charAt(end);
                        if (end + 2 < pattern.length() && pattern.charAt(end + 1) == '-' && pattern.charAt(end + 2) != ']') {
                            found |= actual >= low && actual <= pattern.charAt(end + 2);
                            end += 3;
                        } else {
                            found |= actual == low;
                            end++;
                        }
                    }
                    if (end >= pattern.length() || found == negated) {
                        return false;
                    }
                    p = end + 1;
                } else {
                    if (c == '\\' && p + 1 < pattern.length()) {
                        c = pattern.charAt(++p);
                    }
                    if (c != actual) {
                        return false;
                    }
                    p++;
                }
                t++;
            }
            return t == text.length();
        }

        public String toString() {
            return exp + " like " + new StringValueExp(pattern);
        }
    }

    static final class InstanceOf extends Condition {
        private static final long serialVersionUID = -1081892073854801359L;

        private final StringValueExp classNameValue;

        InstanceOf(StringValueExp classNameValue) {
            this.classNameValue = classNameValue;
        }

        public boolean apply(ObjectName name) throws BadStringOperationException, BadBinaryOpValueExpException,
                BadAttributeValueExpException, InvalidApplicationException {
            ValueExp value = classNameValue.apply(name);
            if (!(value instanceof StringValueExp)) {
                throw new BadStringOperationException("InstanceOf: class name is not a string");
            }
            try {
                return getMBeanServer().isInstanceOf(name, ((StringValueExp) value).getValue());
            } catch (InstanceNotFoundException e) {
                return false;
            }
        }

        public String toString() {
            return "InstanceOf " + classNameValue;
        }
    }

    static final class Arithmetic extends Value {
        private static final long serialVersionUID = 1216286847881456786L;
        private static final String[] OPERATORS = {"+", "-", "*", "/"};

        private final int op;
        private final ValueExp exp1;
        private final ValueExp exp2;

        Arithmetic(int op, ValueExp exp1, ValueExp exp2) {
            this.op = op;
            this.exp1 = exp1;
            this.exp2 = exp2;
        }

        public ValueExp apply(ObjectName name) throws BadStringOperationException, BadBinaryOpValueExpException,
                BadAttributeValueExpException, InvalidApplicationException {
            ValueExp a = exp1.apply(name);
            ValueExp b = exp2.apply(name);
            if (a instanceof StringValueExp && b instanceof StringValueExp) {
                if (op != Query.PLUS) {
                    throw new BadStringOperationException(OPERATORS[op]);
                }
                return new StringValueExp(((StringValueExp) a).getValue() + ((StringValueExp) b).getValue());
            }
            if (!(a instanceof NumericValue) || !(b instanceof NumericValue)) {
                throw new BadBinaryOpValueExpException(this);
            }
            NumericValue x = (NumericValue) a;
            NumericValue y = (NumericValue) b;
            if (x.isLong() && y.isLong()) {
                long l = x.longValue();
                long r = y.longValue();
                switch (op) {
                    case Query.PLUS:
                        return new NumericValue(l + r);
                    case Query.MINUS:
                        return new NumericValue(l - r);
                    case Query.TIMES:
                        return new NumericValue(l * r);
                    default:
                        return new NumericValue(l / r);
                }
            }
            double l = x.doubleValue();
            double r = y.doubleValue();
            switch (op) {
                case Query.PLUS:
                    return new NumericValue(l + r);
                case Query.MINUS:
                    return new NumericValue(l - r);
                case Query.TIMES:
                    return new NumericValue(l * r);
                default:
                    return new NumericValue(l / r);
            }
        }

        public String toString() {
            return exp1 + " " + OPERATORS[op] + " " + exp2;
        }
    }

    /** The class name of the bean a query is applied to. */
    static final class ClassAttribute extends AttributeValueExp {
        private static final long serialVersionUID = -1081892073854801359L;

        ClassAttribute() {
            super("Class");
        }

        public ValueExp apply(ObjectName name) {
            try {
                return new StringValueExp(QueryEval.getMBeanServer().getObjectInstance(name).getClassName());
            } catch (Exception e) {
                return new StringValueExp(null);
            }
        }

        public String toString() {
            return "Class";
        }
    }

    /** An attribute read only from beans of the named class. */
    static final class QualifiedAttribute extends AttributeValueExp {
        private static final long serialVersionUID = 8832517277410933254L;

        private final String className;

        QualifiedAttribute(String className, String attr) {
            super(attr);
            this.className = className;
        }

        public ValueExp apply(ObjectName name) throws BadStringOperationException, BadBinaryOpValueExpException,
                BadAttributeValueExpException, InvalidApplicationException {
            String actual;
            try {
                actual = QueryEval.getMBeanServer().getObjectInstance(name).getClassName();
            } catch (Exception e) {
                throw new InvalidApplicationException("Qualified attribute: " + e);
            }
            if (!actual.equals(className)) {
                throw new InvalidApplicationException("Class name is " + actual + ", should be " + className);
            }
            return super.apply(name);
        }

        public String toString() {
            return className + "." + getAttributeName();
        }
    }
}
