package javax.script;

/** A script's failure, with the file, line and column where known (-1 when not). */
public class ScriptException extends Exception {
    private static final long serialVersionUID = 8265071037049225001L;

    private String fileName;
    private int lineNumber;
    private int columnNumber;

    public ScriptException(String s) {
        super(s);
        fileName = null;
        lineNumber = -1;
        columnNumber = -1;
    }

    public ScriptException(Exception e) {
        super(e);
        fileName = null;
        lineNumber = -1;
        columnNumber = -1;
    }

    public ScriptException(String message, String fileName, int lineNumber) {
        super(message);
        this.fileName = fileName;
        this.lineNumber = lineNumber;
        this.columnNumber = -1;
    }

    public ScriptException(String message, String fileName, int lineNumber, int columnNumber) {
        super(message);
        this.fileName = fileName;
        this.lineNumber = lineNumber;
        this.columnNumber = columnNumber;
    }

    /** The message, then " in FILE", " at line number N" and " at column number N" where known. */
    public String getMessage() {
        String message = super.getMessage();
        if (fileName != null) {
            message += " in " + fileName;
            if (lineNumber != -1) {
                message += " at line number " + lineNumber;
            }
            if (columnNumber != -1) {
                message += " at column number " + columnNumber;
            }
        }
        return message;
    }

    public int getLineNumber() {
        return lineNumber;
    }

    public int getColumnNumber() {
        return columnNumber;
    }

    public String getFileName() {
        return fileName;
    }
}
